#pragma once

#include <QString>
#include <QStringList>

class CAbstractGeneratedClass;
class CMagazine;
class QSettings;
class CStyle;
class CStyleMagazine;
class CUndoCommand;

// Styles kept in the settings. A user style is the group "userStyles/<name>", the default style
// the top-level group "defaultStyle". A group holds the item style under "style" and the project
// style under "magazineStyle", each plugged object in a subgroup named after it.
class CSavedStyles
{
public:
    static QString defaultGroup();
    static QString userGroup(const QString& name);
    // Names that are empty or hold "/" or "\\" would reach other groups: refused.
    static bool isValidName(const QString& name);
    // The saved user styles' names in `settings`; other top-level groups are not styles.
    static QStringList userStyleNames(QSettings& settings);

    // Writes the item style `style` and the project style into `styleGroup`.
    static void save(const CStyle* style, const CStyleMagazine* magazineStyle, const QString& styleGroup);
    // The saved group as one undo step on `magazine`: the item style to every descendant, and each
    // saved project-style value that differs. Nothing is written before the push. Null when the
    // group was never saved.
    static CUndoCommand* loadCommand(CMagazine* magazine, const QString& styleGroup, const QString& text);
    // Removes the group and all it holds.
    static void remove(const QString& styleGroup);

    // Every property of `object` (and its plugged objects) under `styleGroup`/`group`.
    static void saveObject(const CAbstractGeneratedClass* object, const QString& group,
                           const QString& styleGroup);
    // The saved values of `object`'s properties; properties without a saved value keep theirs.
    static void loadObject(CAbstractGeneratedClass* object, const QString& group, const QString& styleGroup);

private:
    static bool exists(const QString& styleGroup);
    // Adds a property command under `parent` for every saved value of `object` that differs.
    static void addChangedValues(CAbstractGeneratedClass* object, bool magazineStyle, const QString& group,
                                 const QString& styleGroup, CUndoCommand* parent);
};
