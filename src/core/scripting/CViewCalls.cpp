#include "CViewCalls.h"

#include "CDelegateScriptAdaptor.h"

#include <QMetaMethod>

QByteArray CViewCalls::functionOf(const QString& action)
{
    QString name = action.mid(int(qstrlen("action")));
    if (!name.isEmpty())
        name[0] = name.at(0).toLower();
    return name.toLatin1();
}

bool CViewCalls::call(const CScriptActions::Context& context, const QVariantList& arguments)
{
    auto* adaptor = qobject_cast<CDelegateScriptAdaptor*>(context.adaptor);
    const QList<QObject*> views = adaptor ? adaptor->views() : QList<QObject*>();
    if (views.isEmpty()) {
        context.refuse(tr("not shown"));
        return false;
    }
    const QByteArray function = functionOf(context.action);
    bool called = false;
    for (QObject* view : views) {
        const QMetaObject* meta = view->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() != function || method.parameterCount() != arguments.size())
                continue;
            QGenericArgument values[3];
            for (int a = 0; a < arguments.size() && a < 3; ++a)
                values[a] = Q_ARG(QVariant, arguments.at(a));
            QVariant result;
            if (!method.invoke(view, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), values[0], values[1],
                               values[2]))
                break;
            // A view that cannot carry the action out returns its reason.
            const QString reason = result.type() == QVariant::String ? result.toString() : QString();
            if (!reason.isEmpty()) {
                context.refuse(reason);
                return false;
            }
            called = true;
            break;
        }
    }
    if (!called)
        context.refuse(tr("this view cannot do that"));
    return called;
}

void CViewCalls::addOne(const Row& row)
{
    const bool playOnly = row.playOnly;
    CScriptActions::add(CScriptActions::Content, row.kind, QString::fromLatin1(row.action),
                        [playOnly](const CScriptActions::Context& c, const QVariantList& a) {
                            if (playOnly && c.refusedInEditMode())
                                return;
                            call(c, a);
                        });
}
