#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

// The main window has no Qt status bar: its status row shows the status tips. A label beside the
// row's error message takes the tip of the menu entry under the pointer, and of a disabled entry
// too, whose status tip says why it cannot act: Qt speaks only for entries that can be chosen.
class CStatusTips : public QObject
{
    Q_OBJECT

public:
    // Shows the window's status tips in a label put before `beside` in its row, and the tips of
    // the disabled entries of `menus`. The label, named "statusTip", is a child of the row; the tips
    // object is the window's.
    static CStatusTips* install(QMainWindow* window, QWidget* beside, const QList<QMenu*>& menus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CStatusTips(QMainWindow* window, QLabel* label);
    void show(const QString& tip);
    void hover(QAction* action);

    QMainWindow* m_window;
    QPointer<QLabel> m_label;
    QPointer<QAction> m_disabledShown;
};
