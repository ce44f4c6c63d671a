// The choice lists and nested menus that the script table offers its cell editors.
#include "CScriptsModel.h"

#include "CBase.h"
#include "CBlock.h"
#include "CIntrospection.h"
#include "CIntrospectionMethod.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptsMenuTreeBuilder.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
// One row per object kind. The array position is the sub-object number minus 1, and a null text
// marks a sub-object that the kind does not offer, for which getSetPropertyText() answers
// "Invalid".
struct SetPropertyText
{
    CEnums::ObjectType type;
    const char* texts[5]; // sub-objects 1 to 5
};

// QT_TRANSLATE_NOOP merely marks the literals for the translation tools and leaves them in the
// source language. The lookup happens in translated() when a text is asked for, so the table can
// be constant and still follow the current language.
const SetPropertyText setPropertyTexts[] = {
    {CEnums::ObjectTypeProject,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set project property"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set project style option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set project font option"), nullptr,
      QT_TRANSLATE_NOOP("CScriptsModel", "Set project style option")}},
    {CEnums::ObjectTypePage,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set page property"), QT_TRANSLATE_NOOP("CScriptsModel", "Set page style option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set page font option"), nullptr, nullptr}},
    {CEnums::ObjectTypeGroup,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set group property"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set group style option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set group font option"), nullptr, nullptr}},
    {CEnums::ObjectTypeBlock,
     {QT_TRANSLATE_NOOP("CScriptsModel", "Set property"), QT_TRANSLATE_NOOP("CScriptsModel", "Set style option"),
      QT_TRANSLATE_NOOP("CScriptsModel", "Set font option"), QT_TRANSLATE_NOOP("CScriptsModel", "Set content property"),
      nullptr}}};

// Each path is translated as one string, slash included, so a translation has to keep the slash
// for the entry to stay in its submenu.
const char* const menuActions = QT_TRANSLATE_NOOP("CScriptsModel", "Actions");
const char* const menuCommon = QT_TRANSLATE_NOOP("CScriptsModel", "Actions/Common");
const char* const menuAnimation = QT_TRANSLATE_NOOP("CScriptsModel", "Actions/Animation");
const char* const menuDatabase = QT_TRANSLATE_NOOP("CScriptsModel", "Actions/Database");
const char* const menuFirebase = QT_TRANSLATE_NOOP("CScriptsModel", "Actions/Firebase");
const char* const menuContent = QT_TRANSLATE_NOOP("CScriptsModel", "Actions/Content");
const char* const menuParse = QT_TRANSLATE_NOOP("CScriptsModel", "Parse");

// A free function has no tr(), so the context is spelled out. It must equal the one in the
// QT_TRANSLATE_NOOP marks above, or the lookup finds nothing and returns the source text.
QString translated(const char* text)
{
    return QCoreApplication::translate("CScriptsModel", text);
}
} // namespace

// Runs parallel to getEventDataList(): setData() finds the chosen text here and takes the value at
// the same index there. A filter or sort added to one list must be added to the other as well. A
// null base gives an empty list.
QStringList CScriptsModel::getEventTextList(const CBase* base)
{
    QStringList texts;
    if (!base)
        return texts;
    for (const CScriptMethod& event : CIntrospection::getEventsInfo(CIntrospection::getSpecForBase(base)))
        texts.append(event.title());
    return texts;
}

// The encoded events, in the order of getEventTextList().
QStringList CScriptsModel::getEventDataList(const CBase* base)
{
    QStringList values;
    if (!base)
        return values;
    for (const CScriptMethod& event : CIntrospection::getEventsInfo(CIntrospection::getSpecForBase(base)))
        values.append(event.toString());
    return values;
}

// The order here fixes the order of the leading "Set ..." rows in both action lists. For a block
// the delegate comes before the font, although the text table holds the font text first. A kind
// not named here has no such rows.
QVector<CEnums::SubObject> CScriptsModel::getBaseSubObjects(CEnums::ObjectType type)
{
    switch (type) {
    case CEnums::ObjectTypeProject:
        return {CEnums::SubObjectSelf, CEnums::SubObjectStyle, CEnums::SubObjectFont, CEnums::SubObjectProjectStyle};
    case CEnums::ObjectTypePage:
    case CEnums::ObjectTypeGroup:
        return {CEnums::SubObjectSelf, CEnums::SubObjectStyle, CEnums::SubObjectFont};
    case CEnums::ObjectTypeBlock:
        return {CEnums::SubObjectSelf, CEnums::SubObjectStyle, CEnums::SubObjectDelegate, CEnums::SubObjectFont};
    default:
        return {};
    }
}

// Finds the row by object kind and the text by sub-object. For a block with sub-object 4, texts[3]
// gives "Set content property"; for a page the same position is null, the loop runs out and the
// result is "Invalid".
QString CScriptsModel::getSetPropertyText(const CScriptObjectSpec& spec)
{
    const int subObject = spec.subObject();
    for (const SetPropertyText& row : setPropertyTexts) {
        // The range test has to stay in front of the array access, since the sub-object comes from
        // the spec and may lie outside 1 to 5.
        if (row.type == spec.type() && subObject >= 1 && subObject <= 5 && row.texts[subObject - 1])
            return translated(row.texts[subObject - 1]);
    }
    return tr("Invalid");
}

// The set-property rows come first and the object's own actions follow. A block has four of the
// former, so its first real action stands at index 4, here and in getActionDataList(). setData()
// relies on that match.
QStringList CScriptsModel::getActionTextList(const CBase* base) const
{
    QStringList texts;
    if (!base)
        return texts;
    for (CEnums::SubObject subObject : getBaseSubObjects(base->objectType())) {
        CScriptObjectSpec spec(base->objectType(), CEnums::SubObjectSelf);
        // A refused sub-object still adds a text. Skipping it would shift all later texts against
        // their values.
        texts.append(spec.setSubObject(subObject) ? getSetPropertyText(spec) : tr("Invalid"));
    }
    for (const CScriptMethod& action : getActionsInfo(CIntrospection::getSpecForBase(base)))
        texts.append(action.title());
    return texts;
}

// The values for getActionTextList(), built by the same two loops in the same order.
QStringList CScriptsModel::getActionDataList(const CBase* base) const
{
    QStringList values;
    if (!base)
        return values;
    // Holds just the sub-object and no property name. setEntryAction() reads it back from the four
    // characters after the prefix.
    for (CEnums::SubObject subObject : getBaseSubObjects(base->objectType()))
        values.append(CIntrospection::encodeSetPropertyAsAction(subObject));
    // Each action is copied because its spec is rewritten: the value carries the type of this
    // object, whatever type the catalogue entry has.
    for (CScriptMethod action : getActionsInfo(CIntrospection::getSpecForBase(base))) {
        action.mutableSpec().setType(base->objectType());
        values.append(action.toString());
    }
    return values;
}

// Offers choices for constant and property arguments. Constants have lists at positions 0 and 1;
// other positions and other argument types give an invalid QVariant.
QVariant CScriptsModel::getArgumentTextList(const CScriptEntry& entry, int index) const
{
    const CScriptArgument argument = entry.argument(index);
    QStringList texts;
    if (argument.type() == CScriptArgument::Const) {
        if (index == 0)
            texts = getArgument1TextList(entry);
        else if (index == 1)
            texts = getArgument2TextList(entry);
    } else if (argument.type() == CScriptArgument::Property) {
        const CBase* base = getBase(argument.propertyObjId());
        for (const CIntrospectionProperty& property : CIntrospection::getBasePropertiesInfo(base))
            texts.append(property.title);
    }
    // An empty list becomes an invalid QVariant, so the caller can tell "nothing to choose from"
    // by isValid().
    return texts.isEmpty() ? QVariant() : QVariant(texts);
}

// The values beside getArgumentTextList(). Each property becomes a complete argument string, which
// setActualData() can parse with CScriptArgument::fromString().
QVariant CScriptsModel::getArgumentDataList(const CScriptEntry& entry, int index) const
{
    const CScriptArgument argument = entry.argument(index);
    QVariantList values;
    if (argument.type() == CScriptArgument::Const) {
        if (index == 0)
            values = getArgument1DataList(entry);
        else if (index == 1)
            values = getArgument2DataList(entry);
    } else if (argument.type() == CScriptArgument::Property) {
        // The same properties, in the same order, as the text list beside it.
        const CBase* base = getBase(argument.propertyObjId());
        for (const CIntrospectionProperty& property : CIntrospection::getBasePropertiesInfo(base))
            // With its sub-object, so that a style or font property is not read from the object.
            values.append(
                CScriptArgument::createPropertyArg(argument.propertyObjId(), property.spec.subObject(), property.name)
                    .toString());
    }
    return values.isEmpty() ? QVariant() : QVariant(values);
}

// Two cases have choices: the property name of a SetProperty entry, and the page to show for the
// project's actionShowObjectById. Any other entry gets an empty list.
QStringList CScriptsModel::getArgument1TextList(const CScriptEntry& entry) const
{
    QStringList texts;
    if (entry.type() == CScriptEntry::SetProperty) {
        for (const CIntrospectionProperty& property : getPropertiesInfo(entry.target().spec()))
            texts.append(property.title);
    } else if (entry.type() == CScriptEntry::Connection && entry.target().spec().type() == CEnums::ObjectTypeProject &&
               entry.action().name() == QLatin1String("actionShowObjectById") && m_projectRoot) {
        // Numbered as the reader counts them (and as "Go to page by number" and the target
        // chooser do): the master page is no page of theirs, the first one after it is 1.
        for (int p = 1; p < m_projectRoot->pageCountAbs(); ++p) {
            // A missing page is skipped without renumbering the rest: if page 2 is missing, the
            // list reads 1, 3, 4. The data list has to skip the same pages.
            if (const CPage* page = m_projectRoot->pageAtAbs(p))
                texts.append(QStringLiteral("%1 - %2").arg(p).arg(page->title()));
        }
    }
    return texts;
}

// Uses the same conditions and loops as getArgument1TextList(), so that index i means the same
// choice in both.
QVariantList CScriptsModel::getArgument1DataList(const CScriptEntry& entry) const
{
    QVariantList values;
    if (entry.type() == CScriptEntry::SetProperty) {
        // The title is what the reader sees; the stored constant is the property's name, which the
        // property lookups compare with.
        for (const CIntrospectionProperty& property : getPropertiesInfo(entry.target().spec()))
            values.append(CScriptArgument::createConstArg(property.name).toString());
    } else if (entry.type() == CScriptEntry::Connection && entry.target().spec().type() == CEnums::ObjectTypeProject &&
               entry.action().name() == QLatin1String("actionShowObjectById") && m_projectRoot) {
        // Starts at 1 like the text list. The value is the page's id, not the position p that the
        // text shows.
        for (int p = 1; p < m_projectRoot->pageCountAbs(); ++p) {
            if (const CPage* page = m_projectRoot->pageAtAbs(p))
                values.append(CScriptArgument::createConstArg(page->id()).toString());
        }
    }
    return values;
}

// Has choices just for a block's actionSetDelegateProperty. Its first argument names a property of
// the block's content, and the texts are those the catalogue lists for that property, so they
// depend on argument 0 and on the block's present content type.
QStringList CScriptsModel::getArgument2TextList(const CScriptEntry& entry) const
{
    if (entry.type() != CScriptEntry::Connection || entry.target().spec().type() != CEnums::ObjectTypeBlock ||
        entry.action().name() != QLatin1String("actionSetDelegateProperty"))
        return {};
    const CBlock* block = getBlockById(entry.target().id());
    if (!block)
        return {};
    const CScriptObjectSpec spec(CEnums::ObjectTypeBlock, uint(block->delegateType()), CEnums::SubObjectAny);
    return CIntrospection::getPropertyInfo(spec, entry.argument(0).getConstValue().toString()).getTextList();
}

// Gives no values, so getArgumentDataList() returns an invalid QVariant for a constant second
// argument even where getArgument2TextList() has texts.
QVariantList CScriptsModel::getArgument2DataList(const CScriptEntry&) const
{
    return {};
}

// Tells whether an argument is edited in a multi-line field. For a connection the answer belongs
// to the action and is the same for all its arguments, as the index is not looked at.
bool CScriptsModel::getArgumentTextAreaRole(const CScriptEntry& entry, int index) const
{
    if (entry.type() == CScriptEntry::Connection)
        return getActionDescriptor(entry.target().spec(), entry.action().name()).textArea;
    if (entry.type() == CScriptEntry::SetProperty) {
        // Position 0 is the property's name, so just the value at position 1 can qualify. The name
        // must also be a constant, since otherwise the property is not known here.
        if (index != 1 || entry.propertyName().type() != CScriptArgument::Const)
            return false;
        return CIntrospection::getPropertyInfo(entry.target().spec(), entry.propertyName().getConstValue().toString())
            .textArea;
    }
    qWarning() << "bool CScriptsModel::getArgumentTextAreaRole(const CScriptEntry &, int) const"
               << "Unhandled";
    return false;
}

// Builds the nested menu for the action cell, properties first and then actions, each leaf
// carrying its encoded action. If the builder refuses an item the result is empty, so the caller
// gets a full tree or none.
QVector<ItemModelExtensions::TreeData> CScriptsModel::getActionTreeData(const CBase* base) const
{
    if (!base)
        return {};
    const CScriptObjectSpec spec = CIntrospection::getSpecForBase(base);
    const QString parse = QStringLiteral("Parse");
    CScriptsMenuTreeBuilder builder;
    builder.reserve(200);
    for (const CIntrospectionProperty& property : getPropertiesInfo(spec)) {
        if (!property.visible || property.group == parse)
            continue;
        if (!builder.add(property))
            return {};
        // lastData() belongs to the item just added, so it has to be filled before the next add().
        builder.lastData() = property.encodeAsAction();
    }
    const CEnums::ObjectType type = base->objectType();
    for (const CScriptMethod& action : getActionsInfo(spec)) {
        CIntrospectionMethod entry(&action);
        switch (action.spec().subObject()) {
        case CEnums::SubObjectSelf:
            if (type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock) {
                // Animation is tested first: an animated action that is also among the database
                // names lands in the animation menu.
                if (action.withAnimation)
                    entry.group = translated(menuAnimation);
                else if (m_databaseActionNames.contains(action.name()))
                    entry.group = translated(menuDatabase);
                else
                    entry.group = translated(menuCommon);
            } else if (type == CEnums::ObjectTypeProject) {
                entry.group = action.name().startsWith(QLatin1String("actionFirebase")) ? translated(menuFirebase)
                                                                                        : translated(menuCommon);
            } else {
                entry.group = translated(menuActions);
            }
            break;
        case CEnums::SubObjectDelegate:
            entry.group = translated(menuContent);
            break;
        case CEnums::SubObjectParse:
            entry.group = translated(menuParse);
            break;
        // An unexpected sub-object drops the whole tree, including the properties already added.
        default:
            return {};
        }
        if (entry.group == parse)
            continue;
        if (!builder.add(entry))
            return {};
        builder.lastData() = action.toString();
    }
    return builder.tree();
}

// Walks the visible properties as getActionTreeData() does, but each leaf carries the property
// description itself instead of an encoded action.
QVector<ItemModelExtensions::TreeData> CScriptsModel::getPropertiesTreeData(const CBase* base) const
{
    if (!base)
        return {};
    CScriptsMenuTreeBuilder builder;
    builder.reserve(100);
    for (const CIntrospectionProperty& property : getPropertiesInfo(CIntrospection::getSpecForBase(base))) {
        if (!property.visible)
            continue;
        if (!builder.add(property))
            return {};
        builder.lastData() = QVariant::fromValue(property);
    }
    return builder.tree();
}

// Works in two passes, because a title is known to be shared only after all pages are counted.
// With "Home" at positions 1 and 3 the names become "Home (1)" and "Home (3)"; pages with a unique
// title are left out of the hash.
QHash<const CBase*, QString> CScriptsModel::sharedPageNames() const
{
    QHash<const CBase*, QString> names;
    if (!m_projectRoot)
        return names;
    QHash<QString, int> uses;
    const int count = m_projectRoot->pageCountAbs();
    for (int number = 0; number < count; ++number) {
        if (const CPage* page = m_projectRoot->pageAtAbs(number))
            ++uses[page->title()];
    }
    for (int number = 0; number < count; ++number) {
        const CPage* page = m_projectRoot->pageAtAbs(number);
        if (page && uses.value(page->title()) > 1)
            names.insert(page, tr("%1 (%2)", "a page's title and its number in the project, for pages of one title")
                                   .arg(CIntrospection::baseToText(page, CIntrospection::TitleOnly))
                                   .arg(number));
    }
    return names;
}

// Appends this object and then its children, depth first, to m_objectTree, which it does not
// clear. An object with children appears twice: as a menu header, and inside that menu as an entry
// that selects the object itself. The last field is the nesting level.
void CScriptsModel::fillObjectTree(const CBase* base)
{
    if (!base)
        return;
    int ancestors = 0;
    for (const CBase* up = base->parentBase(); up; up = up->parentBase())
        ++ancestors;
    // A name in m_pageNames wins over the plain title, so that hash must be filled before the walk
    // starts.
    const QString text = m_pageNames.value(base, CIntrospection::baseToText(base, CIntrospection::TitleOnly));
    const QString icon = CIntrospection::urlForBaseIcon(base);
    if (base->childCount() == 0) {
        m_objectTree.append({text, QVariant(uint(base->id())), icon, ancestors - 1});
        return;
    }
    // The header's data is a marker followed by the id, which keeps it apart from the selectable
    // entry's bare id. The project gets no header, so its own entry sits at level 0 beside the
    // pages.
    if (base->objectType() != CEnums::ObjectTypeProject)
        m_objectTree.append(
            {text, ItemModelExtensions::treeMenuEntryData() + QString::number(base->id()), icon, ancestors - 1});
    // One level below the header, level with the children. For a page with blocks (one ancestor)
    // the header is at level 0, this entry at 1, and a block without children, having two
    // ancestors, at 2 - 1 = 1.
    m_objectTree.append({text, QVariant(uint(base->id())), icon, ancestors});
    for (const CBase* child : base->children())
        fillObjectTree(child);
}
