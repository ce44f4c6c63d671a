/*
 * Writes the property values of two style objects to the settings and turns them back into undo
 * commands. Saving and loading walk an object and its plugged objects the same way, so both sides
 * build the same group path for a value. On loading, the item style is filled in on a temporary
 * copy, while the project style is compared value by value with the live object.
 */
#include "CSavedStyles.h"

#include "CGeneratedObjectPropertyCommand.h"
#include "CMagazine.h"
#include "CStyle.h"
#include "CStyleMagazine.h"
#include "CStyleMagazinePropertyCommand.h"
#include "CStyleSetCommand.h"
#include "CUndoCommand.h"

#include <QSettings>

QString CSavedStyles::defaultGroup() { return QStringLiteral("defaultStyle"); }

QString CSavedStyles::userGroup(const QString& name) { return QStringLiteral("userStyles/") + name; }

bool CSavedStyles::isValidName(const QString& name)
{
    // An empty name would give "userStyles/", which QSettings reads as the parent of the user
    // styles, and "a/b" would be listed by userStyleNames as "a".
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QStringList CSavedStyles::userStyleNames(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("userStyles"));
    const QStringList names = settings.childGroups();
    settings.endGroup();
    return names;
}

void CSavedStyles::save(const CStyle* style, const CStyleMagazine* magazineStyle, const QString& styleGroup)
{
    saveObject(style, QStringLiteral("style"), styleGroup);
    saveObject(magazineStyle, QStringLiteral("magazineStyle"), styleGroup);
}

CUndoCommand* CSavedStyles::loadCommand(CMagazine* magazine, const QString& styleGroup, const QString& text)
{
    if (!exists(styleGroup))
        return nullptr;
    CStyle style(CEnums::ObjectTypeNone, nullptr);
    // The copy comes first, so a property without a saved value keeps what the magazine has now.
    style.copy(magazine->style(), false);
    loadObject(&style, QStringLiteral("style"), styleGroup);
    auto* command = new CUndoCommand(text);
    CStyleSetCommand::setStyle(magazine->path(), &style, CStyleSetCommand::AllDescendants, false, command);
    addChangedValues(magazine->styleMagazine(), true, QStringLiteral("magazineStyle"), styleGroup, command);
    return command;
}

// The group name must not be empty: QSettings::remove with an empty key outside a group clears all
// settings.
void CSavedStyles::remove(const QString& styleGroup) { QSettings().remove(styleGroup); }

void CSavedStyles::saveObject(const CAbstractGeneratedClass* object, const QString& group,
                              const QString& styleGroup)
{
    const QStringList plugged = object->pluggedObjectNames();
    for (const QString& name : plugged) {
        // The child is written before this level opens its settings: each call builds the full
        // path from the top, such as "magazineStyle/<name>", in a QSettings of its own.
        if (const auto* child = qobject_cast<const CAbstractGeneratedClass*>(object->getPluggedObject(name)))
            saveObject(child, group + QLatin1Char('/') + name, styleGroup);
    }
    QSettings settings;
    settings.beginGroup(styleGroup);
    settings.beginGroup(group);
    for (int i = 0; i < object->propertiesCount(); ++i)
        settings.setValue(object->propertyName(i), object->getProperty(i));
    settings.endGroup();
    settings.endGroup();
}

void CSavedStyles::loadObject(CAbstractGeneratedClass* object, const QString& group,
                              const QString& styleGroup)
{
    const QStringList plugged = object->pluggedObjectNames();
    for (const QString& name : plugged) {
        if (auto* child = qobject_cast<CAbstractGeneratedClass*>(object->getPluggedObject(name)))
            loadObject(child, group + QLatin1Char('/') + name, styleGroup);
    }
    QSettings settings;
    settings.beginGroup(styleGroup);
    settings.beginGroup(group);
    for (int i = 0; i < object->propertiesCount(); ++i) {
        const QString name = object->propertyName(i);
        if (settings.contains(name))
            object->setProperty(i, settings.value(name).toString());
    }
    settings.endGroup();
    settings.endGroup();
}

bool CSavedStyles::exists(const QString& styleGroup)
{
    QSettings settings;
    // For "userStyles/Foo" the slash is at 10, so the group "userStyles" is searched for "Foo";
    // for "defaultStyle" it is -1, and mid(0) looks for the whole name at the top level.
    const int slash = styleGroup.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        settings.beginGroup(styleGroup.left(slash));
    return settings.childGroups().contains(styleGroup.mid(slash + 1));
}

void CSavedStyles::addChangedValues(CAbstractGeneratedClass* object, bool magazineStyle, const QString& group,
                                    const QString& styleGroup, CUndoCommand* parent)
{
    const QStringList plugged = object->pluggedObjectNames();
    for (const QString& name : plugged) {
        // A plugged object passes false, because the cast to CStyleMagazine below holds only for
        // the outermost object.
        if (auto* child = qobject_cast<CAbstractGeneratedClass*>(object->getPluggedObject(name)))
            addChangedValues(child, false, group + QLatin1Char('/') + name, styleGroup, parent);
    }
    QSettings settings;
    settings.beginGroup(styleGroup);
    settings.beginGroup(group);
    for (int i = 0; i < object->propertiesCount(); ++i) {
        const QString name = object->propertyName(i);
        if (!settings.contains(name))
            continue;
        const QString value = settings.value(name).toString();
        // Equal values add no command; when nothing differs, the parent gets none from here.
        if (value == object->getProperty(i))
            continue;
        CAbstractGeneratedClassCommand* command = nullptr;
        if (magazineStyle)
            command = new CStyleMagazinePropertyCommand(static_cast<CStyleMagazine*>(object), parent);
        else
            command = new CGeneratedObjectPropertyCommand(object, parent);
        command->setProperty(i, value);
    }
}
