#include "CScriptViews.h"

#include "CBlock.h"
#include "CDelegateScriptAdaptor.h"
#include "CGeneratedClass.h"
#include "CPageItem.h"
#include "CScriptEngine.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickView>

namespace {

constexpr int kMaxArguments = 4;

CDelegateScriptAdaptor* contentAdaptor(const CBlock* block)
{
    CGeneratedClass* content = block ? block->delegate() : nullptr;
    return content ? qobject_cast<CDelegateScriptAdaptor*>(content->getPluggedObject(QStringLiteral("scriptAdaptor")))
                   : nullptr;
}

// The view's function of that name taking `count` values: a QML function (QVariant in and
// out) or an item's invokable, never a slot such as QQuickItem::update() that a view without
// its own function would answer by accident.
QMetaMethod methodOf(const QObject* view, const QByteArray& function, int count)
{
    const QMetaObject* meta = view->metaObject();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != function || method.parameterCount() != count)
            continue;
        if (method.returnType() != QMetaType::QVariant && method.methodType() != QMetaMethod::Method)
            continue;
        bool values = true;
        for (int a = 0; a < count; ++a)
            values = values && method.parameterType(a) == QMetaType::QVariant;
        if (values)
            return method;
    }
    return QMetaMethod();
}

} // namespace

// The scene's repeaters make the item views children of their layers in the visual tree only,
// not among the QObject children: the look-up walks the items, nearest the root first. A view
// that shows wins over one that is hidden (a block's second view, drawn alone in snapshot mode,
// bears the same name).
QQuickItem* CScriptViews::itemView(const CPageItem* item)
{
    QQuickView* view = CScriptEngine::liveView();
    if (!item || !view || !view->rootObject())
        return nullptr;
    const QString name = QStringLiteral("pageItem_%1").arg(item->id());
    QQuickItem* hidden = nullptr;
    QList<QQuickItem*> pending{view->rootObject()};
    for (int i = 0; i < pending.size(); ++i) {
        QQuickItem* candidate = pending.at(i);
        if (candidate->objectName() == name) {
            if (candidate->isVisible())
                return candidate;
            if (!hidden)
                hidden = candidate;
        }
        pending += candidate->childItems();
    }
    return hidden;
}

CDelegateScriptAdaptor* CScriptViews::adaptorOf(const CScriptActions::Context& context)
{
    if (auto* adaptor = qobject_cast<CDelegateScriptAdaptor*>(context.adaptor))
        return adaptor;
    return contentAdaptor(qobject_cast<CBlock*>(context.object));
}

bool CScriptViews::isShown(const CScriptActions::Context& context)
{
    CDelegateScriptAdaptor* adaptor = adaptorOf(context);
    return adaptor && !adaptor->views().isEmpty();
}

int CScriptViews::callEach(const QList<QObject*>& views, const QByteArray& function, const QVariantList& arguments,
                           QString* reason)
{
    if (arguments.size() > kMaxArguments)
        return 0;
    int called = 0;
    for (QObject* view : views) {
        const QMetaMethod method = methodOf(view, function, arguments.size());
        if (!method.isValid())
            continue;
        QGenericArgument values[kMaxArguments];
        for (int a = 0; a < arguments.size(); ++a)
            values[a] = Q_ARG(QVariant, arguments.at(a));
        QVariant result;
        // A QML function returns a QVariant; an item's own invokables (forceActiveFocus) nothing.
        const QGenericReturnArgument returned = method.returnType() == QMetaType::QVariant
                                                    ? Q_RETURN_ARG(QVariant, result)
                                                    : QGenericReturnArgument();
        if (!method.invoke(view, Qt::DirectConnection, returned, values[0], values[1], values[2], values[3]))
            continue;
        const QString text = result.type() == QVariant::String ? result.toString() : QString();
        if (!text.isEmpty()) {
            if (reason && reason->isEmpty())
                *reason = text;
            continue;
        }
        ++called;
    }
    return called;
}

bool CScriptViews::call(const CScriptActions::Context& context, const QByteArray& function,
                        const QVariantList& arguments)
{
    CDelegateScriptAdaptor* adaptor = adaptorOf(context);
    const QList<QObject*> views = adaptor ? adaptor->views() : QList<QObject*>();
    if (views.isEmpty()) {
        context.refuse(tr("not shown"));
        return false;
    }
    QString reason;
    if (callEach(views, function, arguments, &reason) > 0)
        return true;
    context.refuse(reason.isEmpty() ? tr("this view cannot do that") : reason);
    return false;
}

int CScriptViews::callContentUnder(CBase* root, const QByteArray& function)
{
    if (!root)
        return 0;
    int called = 0;
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    for (; it != end; ++it) {
        CDelegateScriptAdaptor* adaptor = contentAdaptor(qobject_cast<CBlock*>(*it));
        if (adaptor)
            called += callEach(adaptor->views(), function, {}, nullptr);
    }
    return called;
}
