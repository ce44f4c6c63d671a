#pragma once

#include <QMenu>
#include <QModelIndex>

class CScriptsModel;

// The right-click menu of an argument cell of the script table: the argument becomes an empty
// constant, one of the event's first two arguments, or a property of any object of the project.
class CScriptsEditorArgumentMenu : public QMenu
{
    Q_OBJECT

public:
    CScriptsEditorArgumentMenu(CScriptsModel* model, QWidget* parent, bool);
    ~CScriptsEditorArgumentMenu() override;

    // Prepares the menu for a cell of the model. False (and the menu should not open) for a
    // cell whose change would break the entry: the condition's operator and the property name
    // of a set-property entry.
    bool setup(const QModelIndex& index);
    QMenu* propertyMenu() const { return m_propertyMenu; }
    QAction* constAction() const { return m_constAction; }
    QAction* event1Action() const { return m_event1Action; }
    QAction* event2Action() const { return m_event2Action; }

public slots:
    void constActionTriggered();
    void eventActionTriggered();
    void propertyActionTriggered();

private:
    QMenu* m_propertyMenu;
    CScriptsModel* m_model;
    QPersistentModelIndex m_index;
    QAction* m_constAction;
    QAction* m_event1Action;
    QAction* m_event2Action;
};
