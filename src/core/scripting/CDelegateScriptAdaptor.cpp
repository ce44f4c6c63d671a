/*
 * Connects a widget content to the script action table and remembers the views that show it. An
 * action call is packed into a context holding the content, its block and its kind, then passed to
 * CScriptActions::run.
 */
#include "CDelegateScriptAdaptor.h"

#include "CBlock.h"
#include "CDelegateScriptAdaptorFactory.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"

CDelegateScriptAdaptor::CDelegateScriptAdaptor(int kind, CGeneratedClass* delegate)
    : QObject(delegate), m_kind(kind), m_delegate(delegate)
{
}

CDelegateScriptAdaptor* CDelegateScriptAdaptor::create(int kind, CGeneratedClass* delegate)
{
    return CDelegateScriptAdaptorFactory::create(kind, delegate);
}

CBlock* CDelegateScriptAdaptor::block() const
{
    QObject* processor = m_delegate ? m_delegate->parent() : nullptr;
    // The block is two parents up: content, processor, block. A missing link or a grandparent of
    // another type gives null.
    return processor ? qobject_cast<CBlock*>(processor->parent()) : nullptr;
}

void CDelegateScriptAdaptor::invokeAction(const QString& name, const QVariantList& arguments)
{
    CScriptActions::Context context;
    context.adaptor = this;
    context.object = block();
    context.delegate = m_delegate;
    context.scope = CScriptActions::Content;
    context.kind = m_kind;
    CScriptActions::run(context, name, arguments);
}

void CDelegateScriptAdaptor::attachView(QObject* view)
{
    // Attaching twice is ignored, which also keeps the destroyed signal from being connected
    // twice.
    if (!view || m_views.contains(view))
        return;
    m_views.append(view);
    // The pointer is already cleared when the view announces its end.
    connect(view, &QObject::destroyed, this, [this] { m_views.removeAll(QPointer<QObject>()); });
}

void CDelegateScriptAdaptor::detachView(QObject* view)
{
    if (!view)
        return;
    m_views.removeAll(view);
    // Drops the connection made by attachView, so a view that attaches again has just one.
    disconnect(view, &QObject::destroyed, this, nullptr);
}

QList<QObject*> CDelegateScriptAdaptor::views() const
{
    QList<QObject*> result;
    for (const QPointer<QObject>& view : m_views) {
        if (view)
            result.append(view.data());
    }
    return result;
}
