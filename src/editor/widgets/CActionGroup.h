#pragma once

#include <QActionGroup>

// An action group that reports its checked action by position. Actions are added and removed
// through this type, so that each one's toggling is followed.
class CActionGroup : public QActionGroup
{
    Q_OBJECT
    Q_PROPERTY(int checkedActionId READ checkedActionId WRITE setCheckedActionId NOTIFY checkedActionIdChanged
                   USER true)

public:
    explicit CActionGroup(QObject* parent);

    QAction* addAction(QAction* action);
    void removeAction(QAction* action);

    // 0 also when nothing is checked.
    int checkedActionId() const;

public slots:
    void setCheckedActionId(int newId);
    void updateCheckedId();

signals:
    void checkedActionIdChanged(int id);
};
