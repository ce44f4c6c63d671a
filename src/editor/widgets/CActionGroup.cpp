/*
 * Turns QActionGroup's checked action into a number, its position in actions(), and announces
 * changes through the toggled signal of the actions added here. Removing an action shifts the
 * positions after it.
 */
#include "CActionGroup.h"

CActionGroup::CActionGroup(QObject* parent)
    : QActionGroup(parent)
{
}

QAction* CActionGroup::addAction(QAction* action)
{
    QActionGroup::addAction(action);
    // Unique, so adding the same action twice does not report its changes twice.
    connect(action, &QAction::toggled, this, &CActionGroup::updateCheckedId, Qt::UniqueConnection);
    return action;
}

void CActionGroup::removeAction(QAction* action)
{
    if (actions().contains(action))
        disconnect(action, &QAction::toggled, this, &CActionGroup::updateCheckedId);
    QActionGroup::removeAction(action);
}

int CActionGroup::checkedActionId() const
{
    // With nothing checked the search is for null and gives -1.
    const int position = actions().indexOf(checkedAction());
    return position < 0 ? 0 : position;
}

void CActionGroup::setCheckedActionId(int newId)
{
    const QList<QAction*> list = actions();
    if (newId >= 0 && newId < list.size())
        list.at(newId)->setChecked(true);
}

void CActionGroup::updateCheckedId()
{
    // In an exclusive group a change toggles two actions; only the one being checked reports,
    // so each change is announced once.
    const auto* toggled = qobject_cast<const QAction*>(sender());
    if (toggled && !toggled->isChecked())
        return;
    if (checkedAction())
        emit checkedActionIdChanged(checkedActionId());
}
