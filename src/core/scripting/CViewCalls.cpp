/*
 * Turns table rows into registered actions that forward their arguments to the view function
 * derived from the action's name.
 */
#include "CViewCalls.h"

#include "CScriptViews.h"

QByteArray CViewCalls::functionOf(const QString& action)
{
    // Six characters are dropped without checking the prefix, so names must begin with "action":
    // "actionSetUrl" becomes "SetUrl", then "setUrl".
    QString name = action.mid(int(qstrlen("action")));
    if (!name.isEmpty())
        name[0] = name.at(0).toLower();
    return name.toLatin1();
}

void CViewCalls::addOne(const Row& row)
{
    // Copied so that the stored handler does not refer to the row.
    const bool playOnly = row.playOnly;
    CScriptActions::add(CScriptActions::Content, row.kind, QString::fromLatin1(row.action),
                        [playOnly, function = functionOf(QLatin1String(row.action))](
                            const CScriptActions::Context& c, const QVariantList& a) {
                            if (playOnly && c.refusedInEditMode())
                                return;
                            CScriptViews::call(c, function, a);
                        });
}
