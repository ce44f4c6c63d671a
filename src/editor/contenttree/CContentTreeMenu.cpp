/*
 * Builds the content tree's context menu once and reuses it for each showing. Two tables fill the
 * submenus, and onPressActions() and convertActions() hand out the resulting actions. showMenu()
 * adapts the delete entry to the object passed in before the menu opens.
 */
#include "CContentTreeMenu.h"

#include "CBase.h"

#include <QAction>
#include <QStyle>
#include <QStyleFactory>

namespace {

struct OnPressEntry
{
    // Holds the source text; the constructor translates it with tr(), so the language is the one
    // active when the menu is built.
    const char* text;
    const char* objectName;
};

// The handler knows an entry by its object name, so its text is the reader's language.
const OnPressEntry kOnPressEntries[] = {
    {QT_TRANSLATE_NOOP("CContentTreeMenu", "Select action..."), "more"},
    {QT_TRANSLATE_NOOP("CContentTreeMenu", "Maximize"), "expand"},
    {QT_TRANSLATE_NOOP("CContentTreeMenu", "Minimize"), "shrink"},
    {QT_TRANSLATE_NOOP("CContentTreeMenu", "Fade out"), "fadeout"},
};

// The texts are what the convert handler reads, so they are not translated.
const char* const kConvertEntries[] = {"Form", "Image",     "Video",     "Text",   "Web",     "Diorama",
                                       "Audio", "Animation", "Camera",    "YouTube", "GoogleMap", "3D"};

} // namespace

CContentTreeMenu::CContentTreeMenu(QWidget* parent) : QMenu(parent)
{
    m_openPage = addAction(tr("Open page"));
    addSeparator();
    m_addPage = addAction(tr("Add page"));
    m_addGroup = addAction(tr("Add group"));
    m_groupBlocks = addAction(tr("Group blocks"));
    addSeparator();
    m_copyItem = addAction(tr("Copy item"));
    m_pasteItem = addAction(tr("Paste item into selected"));
    m_deleteItem = addAction(tr("Delete item"));
    m_duplicateItem = addAction(tr("Duplicate item"));
    addSeparator();
    m_copyStyle = addAction(tr("Copy style"));
    m_pasteStyle = addAction(tr("Paste style"));
    addSeparator();
    m_insertAction = addAction(tr("Insert action"));
    m_onPressMenu = addMenu(tr("On Press"));
    for (const OnPressEntry& entry : kOnPressEntries)
        m_onPressMenu->addAction(tr(entry.text))->setObjectName(QLatin1String(entry.objectName));
    m_convertMenu = addMenu(tr("Convert"));
    for (const char* text : kConvertEntries)
        m_convertMenu->addAction(QLatin1String(text));
    // Where the platform has no such style the menu keeps the application's.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        // The factory leaves ownership with the caller and setStyle() does not take it, so the
        // menu becomes the parent and deletes the style with itself.
        style->setParent(this);
        setStyle(style);
    }
}

// The actions come in table order and belong to the submenu, so callers may connect to them but
// must not delete them.
QList<QAction*> CContentTreeMenu::onPressActions() const { return m_onPressMenu->actions(); }

QList<QAction*> CContentTreeMenu::convertActions() const { return m_convertMenu->actions(); }

void CContentTreeMenu::showMenu(const QPoint& globalPos, const CBase* base)
{
    // Set on every call because the menu keeps its state between showings. With no object, or with
    // the project itself, there is nothing to delete.
    m_deleteItem->setVisible(base && base->objectType() != CEnums::ObjectTypeProject);
    // Returns at once without waiting for a choice; the choice arrives later through the action's
    // signal.
    popup(globalPos);
}
