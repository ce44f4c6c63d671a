#pragma once

#include "CScriptActions.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QVariantList>

class CBase;
class CDelegateScriptAdaptor;
class CPageItem;
class QQuickItem;

// How actions reach what the live view draws: the view of a page item in the scene, and the
// functions that a block content's views offer. A view function takes and returns QVariant; a
// text result is the view's reason for not carrying the call out.
class CScriptViews
{
    Q_DECLARE_TR_FUNCTIONS(CScriptViews)

public:
    // The item's view in the live view's scene, the one look-up of every action that needs it;
    // null when its page is not shown.
    static QQuickItem* itemView(const CPageItem* item);
    // The content adaptor of an action: its own for a content action, the block's content's for
    // a block action; null for anything else.
    static CDelegateScriptAdaptor* adaptorOf(const CScriptActions::Context& context);
    // Whether any view shows the action's content now.
    static bool isShown(const CScriptActions::Context& context);
    // Calls `function` with `arguments` on every view of the action's content that has it.
    // Refuses with "not shown" when no view shows the content, with a view's own reason, or
    // with "this view cannot do that" when none of its views has the function. True when a
    // view carried the call out.
    static bool call(const CScriptActions::Context& context, const QByteArray& function,
                     const QVariantList& arguments = {});
    // Calls `function` on every content view of the blocks under `root` (root included) that
    // has it; the number of views called.
    static int callContentUnder(CBase* root, const QByteArray& function);

private:
    // Calls `function` on each view that has it; the number called, the first reason returned
    // in `reason`.
    static int callEach(const QList<QObject*>& views, const QByteArray& function, const QVariantList& arguments,
                        QString* reason);
};
