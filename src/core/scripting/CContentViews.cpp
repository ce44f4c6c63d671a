/*
 * Finds the content adaptor behind a script action and calls a QML function on the views
 * registered with it. The adaptor is looked up anew for a call, and having no adaptor counts the
 * same as having no views.
 */
#include "CContentViews.h"

#include "CBlock.h"
#include "CDelegateScriptAdaptor.h"

CDelegateScriptAdaptor* CContentViews::adaptorOf(const CScriptActions::Context& context)
{
    if (auto* adaptor = qobject_cast<CDelegateScriptAdaptor*>(context.adaptor))
        return adaptor;
    auto* block = qobject_cast<CBlock*>(context.object);
    CGeneratedClass* content = block ? block->delegate() : nullptr;
    return content ? qobject_cast<CDelegateScriptAdaptor*>(content->getPluggedObject(QStringLiteral("scriptAdaptor")))
                   : nullptr;
}

bool CContentViews::call(const CScriptActions::Context& context, const char* function, const QVariantList& arguments)
{
    CDelegateScriptAdaptor* adaptor = adaptorOf(context);
    const QList<QObject*> views = adaptor ? adaptor->views() : QList<QObject*>();
    if (views.isEmpty()) {
        context.refuse(QStringLiteral("not shown"));
        return false;
    }
    for (QObject* view : views) {
        // Arguments travel as QVariant, the type QML functions take when invoked from C++. The
        // switch passes two at most; further ones are dropped.
        const QVariant a = arguments.value(0);
        const QVariant b = arguments.value(1);
        bool called = false;
        switch (arguments.size()) {
        case 0:
            called = QMetaObject::invokeMethod(view, function);
            break;
        case 1:
            called = QMetaObject::invokeMethod(view, function, Q_ARG(QVariant, a));
            break;
        default:
            called = QMetaObject::invokeMethod(view, function, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
            break;
        }
        // A view lacking the function is only logged: the others are still called and the result
        // stays true.
        if (!called)
            qCWarning(lcScript) << "the view has no function" << function;
    }
    return true;
}
