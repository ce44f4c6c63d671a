#include "CContentTreeMenu.h"

#include "CBase.h"

#include <QAction>
#include <QStyle>
#include <QStyleFactory>

namespace {

struct OnPressEntry
{
    const char* text;
    const char* objectName;
};

const OnPressEntry kOnPressEntries[] = {
    {"Select action...", "more"},
    {"Maximize", "expand"},
    {"Minimize", "shrink"},
    {"Fade out", "fadeout"},
};

// The texts are what the convert handler reads, so they are not translated.
const char* const kConvertEntries[] = {"Form", "Image",     "Video",     "Text",   "Web",     "Diorama",
                                       "Audio", "Animation", "Camera",    "YouTube", "GoogleMap", "3D"};

} // namespace

CContentTreeMenu::CContentTreeMenu(QWidget* parent) : QMenu(parent)
{
    m_openPage = addAction(QStringLiteral("Open page"));
    addSeparator();
    m_addPage = addAction(QStringLiteral("Add page"));
    m_addGroup = addAction(QStringLiteral("Add group"));
    m_groupBlocks = addAction(QStringLiteral("Group blocks"));
    addSeparator();
    m_copyItem = addAction(QStringLiteral("Copy item"));
    m_pasteItem = addAction(QStringLiteral("Paste item into selected"));
    m_deleteItem = addAction(QStringLiteral("Delete item"));
    m_duplicateItem = addAction(QStringLiteral("Duplicate item"));
    addSeparator();
    m_copyStyle = addAction(QStringLiteral("Copy style"));
    m_pasteStyle = addAction(QStringLiteral("Paste style"));
    addSeparator();
    m_insertAction = addAction(QStringLiteral("Insert action"));
    m_onPressMenu = addMenu(QStringLiteral("On Press"));
    for (const OnPressEntry& entry : kOnPressEntries)
        m_onPressMenu->addAction(QLatin1String(entry.text))->setObjectName(QLatin1String(entry.objectName));
    m_convertMenu = addMenu(QStringLiteral("Convert"));
    for (const char* text : kConvertEntries)
        m_convertMenu->addAction(QLatin1String(text));
    // Where the platform has no such style the menu keeps the application's.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        style->setParent(this);
        setStyle(style);
    }
}

QList<QAction*> CContentTreeMenu::onPressActions() const { return m_onPressMenu->actions(); }

QList<QAction*> CContentTreeMenu::convertActions() const { return m_convertMenu->actions(); }

void CContentTreeMenu::showMenu(const QPoint& globalPos, const CBase* base)
{
    m_deleteItem->setVisible(base && base->objectType() != CEnums::ObjectTypeProject);
    popup(globalPos);
}
