/*
 * Shows status tips in a label of the window's own. The window's status tip events carry the tips
 * Qt sends, while mouse moves over the watched menus are used to find disabled entries, whose tip
 * is fetched directly. The disabled entry last shown is remembered, so that its tip is cleared
 * when the pointer leaves it.
 */
#include "CStatusTips.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>

CStatusTips::CStatusTips(QMainWindow* window, QLabel* label) : QObject(window), m_window(window), m_label(label) {}

CStatusTips* CStatusTips::install(QMainWindow* window, QWidget* beside, const QList<QMenu*>& menus)
{
    if (!window || !beside || !beside->parentWidget())
        return nullptr;
    auto* label = new QLabel(beside->parentWidget());
    label->setObjectName(QStringLiteral("statusTip"));
    label->hide();
    // Inserted at the place of beside, which moves one further along; in another kind of layout
    // the label stays a plain child.
    if (auto* row = qobject_cast<QBoxLayout*>(beside->parentWidget()->layout()))
        row->insertWidget(row->indexOf(beside), label);
    auto* tips = new CStatusTips(window, label);
    window->installEventFilter(tips);
    for (QMenu* menu : menus) {
        if (menu)
            menu->installEventFilter(tips);
    }
    return tips;
}

void CStatusTips::show(const QString& tip)
{
    if (!m_label)
        return;
    m_label->setText(tip);
    m_label->setVisible(!tip.isEmpty());
}

void CStatusTips::hover(QAction* action)
{
    const QAction* disabled = action && !action->isEnabled() && !action->isSeparator() ? action : nullptr;
    if (disabled == m_disabledShown)
        return;
    // An entry that can be chosen shows its own tip through Qt; leaving a disabled one clears
    // what it showed.
    if (disabled)
        show(disabled->statusTip());
    else if (m_disabledShown && (!action || action->isSeparator()))
        show(QString());
    m_disabledShown = disabled ? action : nullptr;
}

bool CStatusTips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::StatusTip) {
            show(static_cast<QStatusTipEvent*>(event)->tip());
            // The event ends here, so QMainWindow does not handle it as well.
            return true;
        }
        return false;
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        hover(menu->actionAt(static_cast<QMouseEvent*>(event)->pos()));
        break;
    case QEvent::Leave:
    // A menu can close while the pointer is still over it, so hiding clears the tip as leaving
    // does.
    case QEvent::Hide:
        hover(nullptr);
        break;
    default:
        break;
    }
    return false;
}
