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

bool callOne(QObject* view, const char* function, const QVariantList& arguments)
{
    const QMetaObject* meta = view->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != function || method.parameterCount() != arguments.size())
            continue;
        // QML functions take and return QVariant.
        QGenericArgument args[4];
        for (int a = 0; a < arguments.size() && a < 4; ++a)
            args[a] = Q_ARG(QVariant, arguments.at(a));
        QVariant result;
        return method.invoke(view, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), args[0], args[1], args[2],
                             args[3]);
    }
    return false;
}

} // namespace

QQuickItem* CScriptViews::itemView(const CPageItem* item)
{
    QQuickView* view = CScriptEngine::liveView();
    if (!item || !view || !view->rootObject())
        return nullptr;
    return view->rootObject()->findChild<QQuickItem*>(QStringLiteral("pageItem_%1").arg(item->id()));
}

int CScriptViews::callContent(const CBlock* block, const char* function, const QVariantList& arguments)
{
    CGeneratedClass* content = block ? block->delegate() : nullptr;
    auto* adaptor = content ? qobject_cast<CDelegateScriptAdaptor*>(
                                  content->getPluggedObject(QStringLiteral("scriptAdaptor")))
                            : nullptr;
    if (!adaptor)
        return 0;
    int called = 0;
    for (QObject* view : adaptor->views())
        called += callOne(view, function, arguments) ? 1 : 0;
    return called;
}

int CScriptViews::callContentUnder(CBase* root, const char* function)
{
    if (!root)
        return 0;
    int called = 0;
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    for (; it != end; ++it) {
        if (auto* block = qobject_cast<CBlock*>(*it))
            called += callContent(block, function);
    }
    return called;
}
