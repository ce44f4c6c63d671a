#pragma once

#include "CGeneratedClass.h"
#include "CoreExport.h"

#include <QObject>
#include <QPointer>
#include <QList>
#include <QVariantList>

class CBlock;

// The script face of a widget content (a block's delegate), reached from scripts as
// `content.scriptAdaptor`. The classes generated per widget kind derive from it and add the
// events and actions of the kind's catalogue section. It lives as a child of the content and
// is plugged into it as "scriptAdaptor".
class QUILLORA_CORE_EXPORT CDelegateScriptAdaptor : public QObject
{
    Q_OBJECT

public:
    CDelegateScriptAdaptor(int kind, CGeneratedClass* delegate);

    // The adaptor class of the kind, created as a child of the content.
    static CDelegateScriptAdaptor* create(int kind, CGeneratedClass* delegate);

    int kind() const { return m_kind; }
    CGeneratedClass* delegate() const { return m_delegate; }
    // The block whose processor holds the content; null for a free content.
    CBlock* block() const;

    // The views that show this content and carry out its view actions; a view attaches itself
    // while it lives (several at once: the page and its snapshot) and leaves when destroyed.
    Q_INVOKABLE void attachView(QObject* view);
    Q_INVOKABLE void detachView(QObject* view);
    QList<QObject*> views() const;

protected:
    // Runs an action of the content (the generated invokables call it).
    void invokeAction(const QString& name, const QVariantList& arguments);

private:
    int m_kind;
    QPointer<CGeneratedClass> m_delegate;
    QList<QPointer<QObject>> m_views;
};
