/*
 * Builds the context menu that replaces one argument of a script entry and writes the choice back
 * to the model. setup() must run before the menu is shown: it remembers the cell, refuses one that
 * has to stay as it is, enables the event actions that apply and refills the property submenus.
 * The three slots then act on the remembered cell, each turning its choice into a CScriptArgument
 * whose text goes to CScriptsModel::setData(). The event and property slots learn the choice from
 * sender(), so they do nothing when called directly.
 */
#include "CScriptsEditorArgumentMenu.h"

#include "CBase.h"
#include "CIntrospection.h"
#include "CScriptsModel.h"
#include "EditorLogging.h"

#include <QDebug>
#include <QStyle>
#include <QStyleFactory>

namespace {
// Gives the menu the "macintosh" style where the platform has it; the style belongs to the menu.
void stylizeMenu(QMenu* menu)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        // QWidget::setStyle() takes no ownership, so without this parent the style would leak when
        // the menu goes.
        style->setParent(menu);
        menu->setStyle(style);
    }
}
} // namespace

CScriptsEditorArgumentMenu::CScriptsEditorArgumentMenu(CScriptsModel* model, QWidget* parent, bool)
    : QMenu(parent), m_propertyMenu(new QMenu(tr("Property"), this)), m_model(model)
{
    stylizeMenu(this);
    stylizeMenu(m_propertyMenu);
    m_constAction = addAction(tr("Const argument"));
    m_event1Action = addAction(tr("Event 1"));
    m_event2Action = addAction(tr("Event 2"));
    addMenu(m_propertyMenu);
    connect(m_event1Action, &QAction::triggered, this, &CScriptsEditorArgumentMenu::eventActionTriggered);
    connect(m_event2Action, &QAction::triggered, this, &CScriptsEditorArgumentMenu::eventActionTriggered);
    connect(m_constAction, &QAction::triggered, this, &CScriptsEditorArgumentMenu::constActionTriggered);
}

CScriptsEditorArgumentMenu::~CScriptsEditorArgumentMenu() = default;

bool CScriptsEditorArgumentMenu::setup(const QModelIndex& index)
{
    // Entries from an earlier call go first; otherwise the objects would be listed again each time
    // the menu is prepared.
    m_propertyMenu->clear();
    m_index = index;
    const CScriptEntry* entry = m_model->entryAt(index.row());
    if (!entry)
        return false;
    const int position = index.column() - CScriptsModel::FirstArgumentColumn;
    const int count = entry->argumentsCount();
    // The refused cell is argument 0 of a set-property entry, and otherwise the middle one of the
    // last three arguments, which hold the condition. With five arguments, 2 and 4 are the
    // operands and 5 - 2 = 3 is the operator.
    if (entry->type() == CScriptEntry::SetProperty ? position == 0 : (count >= 3 && position == count - 2))
        return false;
    const int eventArguments = entry->event().argumentTypes().size();
    m_event2Action->setEnabled(eventArguments > 1);
    m_event1Action->setEnabled(eventArguments > 0);
    for (CBase* object : m_model->getPossibleBases()) {
        QMenu* submenu = m_propertyMenu->addMenu(QIcon(CIntrospection::getIconForBaseScripts(object)),
                                                 CIntrospection::baseToText(object, CIntrospection::TitleWithKind));
        // The object's id travels on the submenu, the property's name and sub-object on the
        // action; propertyActionTriggered() joins them again.
        submenu->setProperty("objectId", uint(object->id()));
        for (const CIntrospectionProperty& property : CIntrospection::getBasePropertiesInfo(object)) {
            QAction* action = submenu->addAction(property.title);
            action->setData(QVariantList{property.name, int(property.spec.subObject())});
            connect(action, &QAction::triggered, this, &CScriptsEditorArgumentMenu::propertyActionTriggered);
        }
    }
    return true;
}

void CScriptsEditorArgumentMenu::constActionTriggered()
{
    const int position = m_index.column() - CScriptsModel::FirstArgumentColumn;
    if (position < 0 || position > 4)
        return;
    const CScriptEntry* entry = m_model->entryAt(m_index.row());
    // A constant is left alone, since writing the empty constant over it would erase its value.
    if (!entry || entry->argument(position).type() == CScriptArgument::Const)
        return;
    m_model->setData(m_index, CScriptArgument(CScriptArgument::Const, QVariant()).toString(),
                     CScriptsModel::EditDataRole);
}

void CScriptsEditorArgumentMenu::eventActionTriggered()
{
    int eventIndex = -1;
    if (sender() == m_event1Action)
        eventIndex = 0;
    else if (sender() == m_event2Action)
        eventIndex = 1;
    if (eventIndex < 0)
        return;
    m_model->setData(m_index, CScriptArgument(CScriptArgument::Event, eventIndex).toString(),
                     CScriptsModel::EditDataRole);
}

void CScriptsEditorArgumentMenu::propertyActionTriggered()
{
    const char* where = "void CScriptsEditorArgumentMenu::propertyActionTriggered()";
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) {
        qCDebug(lcEditorScripting) << where << "sender is not an action";
        return;
    }
    // QMenu::addAction() made the submenu the parent of its actions, which is how the slot gets
    // back to the object id.
    QObject* submenu = action->parent();
    if (!submenu || !submenu->property("objectId").isValid()) {
        qCDebug(lcEditorScripting) << where << "sender parent is not valid";
        return;
    }
    const QVariantList data = action->data().toList();
    // With the property's sub-object, so that a style or font property reads the right part.
    const CScriptArgument argument = CScriptArgument::createPropertyArg(
        submenu->property("objectId").toUInt(), CEnums::SubObject(data.value(1).toInt()), data.value(0).toString());
    m_model->setData(m_index, argument.toString(), CScriptsModel::EditDataRole);
}
