#pragma once

#include <QMenu>

class CBase;
class QAction;

// The content tree's context menu. It builds its entries; the main window wires, renames and
// enables them. The "On Press" entries are told apart by object name, the "Convert" entries
// by their texts, which therefore stay as built.
class CContentTreeMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CContentTreeMenu(QWidget* parent = nullptr);

    // Hides "Delete item" for the project root, then pops up at `globalPos` with no entry
    // preselected. `base` must not be null.
    void showMenu(const QPoint& globalPos, const CBase* base);

    QAction* openPageAction() const { return m_openPage; }
    QAction* addPageAction() const { return m_addPage; }
    QAction* addGroupAction() const { return m_addGroup; }
    QAction* groupBlocksAction() const { return m_groupBlocks; }
    QAction* copyItemAction() const { return m_copyItem; }
    QAction* pasteItemAction() const { return m_pasteItem; }
    QAction* deleteItemAction() const { return m_deleteItem; }
    QAction* duplicateItemAction() const { return m_duplicateItem; }
    QAction* copyStyleAction() const { return m_copyStyle; }
    QAction* pasteStyleAction() const { return m_pasteStyle; }
    QAction* insertActionAction() const { return m_insertAction; }
    QMenu* onPressMenu() const { return m_onPressMenu; }
    QMenu* convertMenu() const { return m_convertMenu; }
    // The "On Press" entries, in menu order.
    QList<QAction*> onPressActions() const;
    // The twelve "Convert" entries, in menu order.
    QList<QAction*> convertActions() const;

private:
    QAction* m_openPage = nullptr;
    QAction* m_addPage = nullptr;
    QAction* m_addGroup = nullptr;
    QAction* m_groupBlocks = nullptr;
    QAction* m_copyItem = nullptr;
    QAction* m_pasteItem = nullptr;
    QAction* m_deleteItem = nullptr;
    QAction* m_duplicateItem = nullptr;
    QAction* m_copyStyle = nullptr;
    QAction* m_pasteStyle = nullptr;
    QAction* m_insertAction = nullptr;
    QMenu* m_onPressMenu = nullptr;
    QMenu* m_convertMenu = nullptr;
};
