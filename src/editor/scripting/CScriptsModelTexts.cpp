// What each cell of the script table shows and hands to its editors.
#include "CScriptsModel.h"
#include "EditorLogging.h"

#include "CBase.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPixmap>

namespace {
// The display text itself, computed; Qt::DisplayRole answers it from the cache.
constexpr int DisplayTextRole = -1;
// Goes between an item's text and the name of its page when the item lies on a page other than the
// current one.
const QString leftArrow = QStringLiteral(" \u2190 ");
const QString rightArrow = QStringLiteral("\u2192");

bool isSetProperty(const CScriptEntry& entry)
{
    return entry.type() == CScriptEntry::SetProperty;
}

QString propertyNameText(const CScriptEntry& entry)
{
    return entry.propertyName().getConstValue().toString();
}
} // namespace

// The stored operator is the key of the translation, looked up in the context of
// CScriptArgumentEditor. The context must match the one the texts are registered under;
// translate() hands the key back unchanged when no translation exists.
QString CScriptsModel::operatorDisplayText(const QString& stored)
{
    return QCoreApplication::translate("CScriptArgumentEditor", stored.toUtf8().constData());
}

// Doubles as a marker: chosenArgumentText returns it for a value outside its list, and
// argumentPart recognises that case by comparing with this same text, so both must take it from
// here.
QString CScriptsModel::unchosenArgumentText()
{
    return tr("<Select page>");
}

QString CScriptsModel::typeToText(CScriptEntry::Type type) const
{
    return type == CScriptEntry::Connection ? tr("Connection") : tr("Unknown");
}

// Turns a table column into a zero-based argument index. Columns outside the argument block give
// -1, which callers test before using the index.
int CScriptsModel::getArgumentIndex(int column) const
{
    return column >= FirstArgumentColumn && column < FirstArgumentColumn + CScriptEntry::maxArguments
               ? column - FirstArgumentColumn
               : -1;
}

QString CScriptsModel::baseIdToText(uint id, bool inSentence) const
{
    const CBase* base = getBase(id);
    const QString text = CIntrospection::baseToText(
        base, inSentence ? CIntrospection::InSentence : CIntrospection::TitleWithKind);
    // An empty text from the introspection is replaced by the id itself, so id 7 reads "Invalid7"
    // and the cell still says what the entry refers to.
    return text.isEmpty() ? QStringLiteral("Invalid%1").arg(id) : text;
}

QString CScriptsModel::baseIdToTextShort(uint id) const
{
    const CBase* base = getBase(id);
    // The null check comes first, because an unresolved object would otherwise equal an unset
    // project root and read "Project". The root shows this fixed word instead of its title; an
    // unresolved id gives an empty text.
    if (base && base == static_cast<const CBase*>(m_projectRoot.data()))
        return QStringLiteral("Project");
    return base ? base->title() : QString();
}

// Renders one argument as a piece of the joined arguments or condition text. Constants are quoted,
// which lets cutEmptyConstants spot the empty ones as ''. Kinds without a case here, event
// arguments among them, give an empty text. The caller's name is used only in the log lines.
QString CScriptsModel::argumentPart(const CScriptEntry& entry, int index, const char* caller) const
{
    const CScriptArgument argument = entry.argument(index);
    switch (argument.type()) {
    case CScriptArgument::Const: {
        const QString chosen = chosenArgumentText(entry, index);
        // The prompt is returned without quotes so that it doesn't read as a constant value.
        if (chosen == unchosenArgumentText())
            return chosen;
        // An empty chosen text means that no list applies to this argument, so the stored constant
        // itself is quoted.
        const QString quoted =
            QStringLiteral("'%1'").arg(chosen.isEmpty() ? argument.getConstValue().toString() : chosen);
        // The first constant of a set-property entry is looked up as a property name on the
        // target. When it is known, its title goes directly before the quoted text: title Width
        // and constant width give Width'width'.
        if (index == 0 && isSetProperty(entry)) {
            const CIntrospectionProperty property =
                CIntrospection::getPropertyInfo(entry.target().spec(), argument.getConstValue().toString());
            if (!property.name.isEmpty())
                return property.title + quoted;
        }
        return quoted;
    }
    case CScriptArgument::Property: {
        const CBase* base = getBase(argument.propertyObjId());
        if (!base) {
            qCDebug(lcEditorScripting) << caller << "Could not resolve a base for the property. Base id:" << argument.propertyObjId();
            return QString();
        }
        const CIntrospectionProperty property =
            CIntrospection::getPropertyInfo(CIntrospection::getSpecForBase(base), argument.propertyName());
        // Object and property are joined by the arrow, so the title Box and the property title
        // Width read "Box→Width". If either lookup fails, the part is empty and the reason goes to
        // the log.
        if (!property.name.isEmpty())
            return baseIdToTextShort(argument.propertyObjId()) + rightArrow + property.title;
        qCDebug(lcEditorScripting) << caller << "Could not find the property name in base properties list (base:"
                 << baseIdToText(argument.propertyObjId(), false) << "prop:" << argument.propertyName();
        return QString();
    }
    case CScriptArgument::ScriptCode:
        return tr("Script code: %1", "an argument given as code").arg(argument.value().toString());
    default:
        return QString();
    }
}

// Finds the list text for the first argument of a connection. There are three outcomes: an empty
// text when no list applies, the text of the matching choice, or the unchosen prompt when a list
// exists but doesn't contain the value. Callers fall back to the raw constant only on the empty
// text.
QString CScriptsModel::chosenArgumentText(const CScriptEntry& entry, int index) const
{
    if (index != 0 || entry.type() != CScriptEntry::Connection)
        return QString();
    const QVariantList values = getArgument1DataList(entry);
    if (values.isEmpty())
        return QString();
    const CScriptArgument argument = entry.argument(index);
    if (argument.type() != CScriptArgument::Const)
        return QString();
    // Compared as values: a page id stored as a number or as a text is the same page.
    const QString held = argument.getConstValue().toString();
    // The position found in the data list picks the text, so the data and text lists must keep the
    // same order. List values are in serialized form and are parsed before their constants are
    // compared.
    for (int at = 0; at < values.size(); ++at) {
        if (CScriptArgument::fromString(values.at(at).toString()).getConstValue().toString() == held)
            return getArgument1TextList(entry).value(at);
    }
    // The stored number (0 once an import cleared it) names no page of this project.
    return unchosenArgumentText();
}

// The removals of empty constants run on the joined text as always, but an empty constant is
// marked by a character no text holds, so a quoted empty text inside a constant ("it''s")
// stays as it is.
QString CScriptsModel::cutEmptyConstants(const QStringList& parts, bool condition)
{
    const QString mark = QString(QChar(0xFDD0));
    const QString empty = QStringLiteral("''");
    QStringList marked;
    for (const QString& part : parts)
        marked.append(part == empty ? mark : part);
    // A condition reads as a sentence with spaces between its parts, while arguments are separated
    // by commas. The comma patterns below therefore match runs of empty arguments, and a condition
    // loses just the marks.
    QString text = condition ? tr("IF %1", "a condition in the Actions table").arg(marked.join(QLatin1Char(' ')))
                             : marked.join(QStringLiteral(", "));
    const QString separator = QStringLiteral(", ");
    // Longest run first: if pairs went first, three empty constants in a row would leave a stray
    // ", " behind. With 'a' followed by two empty constants, the second removal leaves 'a'. A
    // single empty constant loses only its mark and keeps its separators, so 'a', an empty one and
    // 'b' give "'a', , 'b'".
    text.remove(separator + mark + separator + mark + separator + mark);
    text.remove(separator + mark + separator + mark);
    text.remove(mark);
    return text;
}

// The last three arguments of an entry are its condition, so the joined text stops before them.
// With five arguments, indexes 0 and 1 are shown here and 2 to 4 belong to
// getConditionDisplayValue; with three or fewer there is nothing to show.
QString CScriptsModel::getArgumentsDisplayValue(const CScriptEntry& entry) const
{
    const int count = entry.argumentsCount();
    if (count < 4)
        return QString();
    QStringList parts;
    for (int i = 0; i <= count - 4; ++i)
        parts.append(argumentPart(entry, i, "QString CScriptsModel::getArgumentsDisplayValue(const CScriptEntry &) const"));
    return cutEmptyConstants(parts, false);
}

// Reads the condition from the end of the argument list: left operand, operator, right operand.
// Counting from the end keeps this independent of how many arguments the action takes, and the
// check for three keeps the indexes from going negative.
QString CScriptsModel::getConditionDisplayValue(const CScriptEntry& entry) const
{
    const int count = entry.argumentsCount();
    if (count < 3)
        return QString();
    const CScriptArgument op = entry.argument(count - 2);
    // This is the serialized form of an empty constant. Without an operator there is no condition,
    // so the cell stays empty whatever the operands hold.
    if (op.toString() == QLatin1String("Const|"))
        return QString();
    const char* caller = "QString CScriptsModel::getConditionDisplayValue(const CScriptEntry &) const";
    QStringList parts;
    parts.append(argumentPart(entry, count - 3, caller));
    if (op.type() == CScriptArgument::Const) {
        // Only the part of the operator's display text before " (" is shown, in upper case. A text
        // such as "is (same)" is cut at 2 and gives "IS"; a text without that bracket gives an
        // empty part.
        const QString shown = operatorDisplayText(op.getConstValue().toString());
        const int cut = shown.indexOf(QLatin1String(" ("));
        parts.append(cut < 0 ? QString() : shown.left(cut).toUpper());
    } else {
        parts.append(argumentPart(entry, count - 2, caller));
    }
    parts.append(argumentPart(entry, count - 1, caller));
    return cutEmptyConstants(parts, true);
}

// Text for an argument's own column. Unlike argumentPart it leaves constants unquoted and names
// event arguments by their title.
QVariant CScriptsModel::getArgumentDisplayValue(const CScriptEntry& entry, int index) const
{
    const CScriptArgument argument = entry.argument(index);
    switch (argument.type()) {
    case CScriptArgument::Event: {
        const QStringList titles = getEventDescriptor(entry.eventSpec(), entry.event().name()).argumentTitles();
        // The argument stores a position in the event's argument list: with titles x and y, value
        // 1 shows y. The bounds check covers a position the event no longer has, and an event
        // without titles.
        const int at = argument.value().toInt();
        return at >= 0 && at < titles.size() ? QVariant(titles.at(at)) : QVariant();
    }
    case CScriptArgument::Const: {
        const QString chosen = chosenArgumentText(entry, index);
        // The raw constant keeps its own variant type; only a text from the list replaces it.
        return chosen.isEmpty() ? argument.getConstValue() : QVariant(chosen);
    }
    case CScriptArgument::ScriptCode:
        return argument.value();
    case CScriptArgument::Property: {
        const CBase* base = getBase(argument.propertyObjId());
        if (!base) {
            qCDebug(lcEditorScripting) << "QVariant CScriptsModel::getArgumentDisplayValue(const CScriptEntry &, int) const"
                     << "Could not resolve a base for the property. Base id:" << argument.propertyObjId();
            return {};
        }
        const CIntrospectionProperty property =
            CIntrospection::getPropertyInfo(CIntrospection::getSpecForBase(base), argument.propertyName());
        if (!property.name.isEmpty())
            return tr("%1 of %2").arg(property.title, baseIdToText(argument.propertyObjId(), true));
        return {};
    }
    default:
        return {};
    }
}

// Value an editor starts from. Script code is given as bare text, constants as values, and other
// kinds in serialized form so that the kind of argument isn't lost.
QVariant CScriptsModel::getArgumentEditValue(const CScriptEntry& entry, int index) const
{
    if (index < 0 || index >= entry.argumentsCount())
        return {};
    const CScriptArgument argument = entry.argument(index);
    if (argument.type() == CScriptArgument::ScriptCode)
        return argument.value().toString();
    if (entry.type() == CScriptEntry::Connection) {
        // For a connection an unset argument is treated like a constant, so both are converted to
        // the type the action declares at this index. Indexes past the declared types, as for the
        // condition's arguments, pass an empty type name.
        if (argument.type() == CScriptArgument::Invalid || argument.type() == CScriptArgument::Const) {
            const QStringList types = entry.action().argumentTypes();
            return valueToTypedValue(argument.getConstValue(), index < types.size() ? types.at(index) : QString());
        }
        return argument.toString();
    }
    return argument.type() == CScriptArgument::Const ? argument.getConstValue() : QVariant(argument.toString());
}

// Answers in stages, cheapest first: the highlight, the role filter, the row lookup, the roles
// read straight from the entry, then the display cache. Only what remains resolves the source and
// target objects and goes through the large switch by role and column.
QVariant CScriptsModel::getData(int row, int column, int role) const
{
    if (role == Qt::BackgroundRole)
        return m_highlightedRows.contains(row) ? QVariant(m_highlightingBrush) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::DecorationRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
    case DisplayTextRole:
        break;
    default:
        // Roles the table never answers (font, alignment, colours, check state) cost nothing.
        if (role < EditDataRole || role > ArgumentSourcesRole)
            return {};
    }
    // Rows outside the list answer nothing, whatever a stale view asks.
    const CScriptEntry* found = entryAt(row);
    if (!found)
        return {};
    const CScriptEntry& entry = *found;
    // Gives the id held by the entry without resolving it, so an id that names no object is still
    // reported.
    if (role == BaseIdRole) {
        if (column == 3)
            return uint(entry.target().id());
        if (column == 1)
            return uint(entry.source().id());
        return {};
    }
    // Gives the stored value in serialized form rather than a display text.
    if (role == EditDataRole) {
        switch (column) {
        case 1:
            return entry.source().toString();
        case 2:
            return entry.event().toString();
        case 3:
            return entry.target().toString();
        case 4:
            // A set-property entry is encoded as an action, so column 4 hands out one format for
            // both kinds of entry.
            if (isSetProperty(entry))
                return CIntrospection::encodeSetPropertyAsAction(entry.target().spec().subObject());
            if (entry.type() == CScriptEntry::Connection)
                return entry.action().toString();
            return {};
        case 14:
            return entry.animationType();
        case 15:
            return entry.animationDuration();
        default:
            // The number of arguments differs from entry to entry, so a valid argument column can
            // still lie past the end of this one.
            if (getArgumentIndex(column) >= 0 && getArgumentIndex(column) < entry.argumentsCount())
                return entry.argument(getArgumentIndex(column)).toString();
            return {};
        }
    }
    // Row in the upper 32 bits, column in the lower: row 2, column 3 gives 8589934595. The key
    // names a place in the table and not the entry, so anything that changes a text, such as moved
    // rows, renamed objects or another current page, has to drop the cached values.
    const quint64 cacheKey = (quint64(quint32(row)) << 32) | quint32(column);
    if (role == Qt::DisplayRole) {
        const auto cached = m_displayCache.constFind(cacheKey);
        if (cached != m_displayCache.constEnd())
            return cached.value();
        // Calls itself once with the internal role, which passes by this branch and computes the
        // text. Empty results are cached as well, so blank cells aren't computed again.
        const QVariant text = getData(row, column, DisplayTextRole);
        m_displayCache.insert(cacheKey, text);
        return text;
    }
    const CBase* source = getBase(entry.source().id());
    const CBase* target = getBase(entry.target().id());
    const int argumentIndex = getArgumentIndex(column);
    switch (role) {
    case DisplayTextRole: {
        // Uses the name kept in m_pageNames if there is one and the object's title otherwise. An
        // item on another page also gets that page's name, as in "Button ← Home"; without a
        // current page nothing is added.
        auto objectText = [this](const CBase* base) {
            QString text = m_pageNames.value(base, CIntrospection::baseToText(base, CIntrospection::TitleOnly));
            if (const auto* item = qobject_cast<const CPageItem*>(base)) {
                if (m_currentPage && item->page() && item->page() != m_currentPage.data())
                    text += leftArrow + m_pageNames.value(item->page(), item->page()->title());
            }
            return text;
        };
        switch (column) {
        case 0:
            return typeToText(entry.type());
        case 1:
            return objectText(source);
        case 2: {
            // An event not yet chosen shows a prompt, while a stored name that the descriptor
            // lookup can't find shows as unknown. Column 4 treats actions the same way.
            if (entry.event().name().isEmpty())
                return tr("<Select event>");
            const CScriptMethod event = getEventDescriptor(entry.eventSpec(), entry.event().name());
            return event.name().isEmpty() ? tr("Unknown event") : event.title();
        }
        case 3:
            return objectText(target);
        case 4: {
            if (isSetProperty(entry)) {
                const CIntrospectionProperty property =
                    CIntrospection::getPropertyInfo(entry.target().spec(), propertyNameText(entry));
                return tr("Set %1", "an action that sets the named property").arg(property.title);
            }
            if (entry.action().name().isEmpty())
                return tr("<Select action>");
            const CScriptMethod action = getActionDescriptor(entry.target().spec(), entry.action().name());
            return action.name().isEmpty() ? tr("Unknown action") : action.title();
        }
        case 5:
            return tr("%1").arg(entry.delay());
        case 6:
            // Zero repeats stands for endless repetition. The editor still receives the number 0
            // through Qt::EditRole.
            return entry.repeats() == 0 ? QVariant(tr("Infinity")) : QVariant(entry.repeats());
        case 7:
            return tr("%1 ms").arg(entry.repeatInterval());
        case 8:
            return getArgumentsDisplayValue(entry);
        case 9:
            return getConditionDisplayValue(entry);
        case 14: {
            // An action without animation shows None here and in column 15, even though the
            // entry's stored type and duration remain available through EditDataRole.
            if (!entry.action().withAnimation)
                return tr("None");
            const QList<QVariant> values = CIntrospection::easingTypeDataList();
            for (int i = 0; i < values.size(); ++i) {
                // The easing data and text lists are matched by position; a stored type missing
                // from the data list also reads None.
                if (values.at(i).toInt() == entry.animationType())
                    return CIntrospection::easingTypeTextList().value(i);
            }
            return tr("None");
        }
        case 15:
            return entry.action().withAnimation ? QVariant(entry.animationDuration()) : QVariant(tr("None"));
        default:
            if (column >= 10 && column <= 13)
                return getArgumentDisplayValue(entry, argumentIndex);
            return {};
        }
    }
    case Qt::DecorationRole:
        if (column == 1)
            return CIntrospection::getIconForBaseScripts(source);
        if (column == 3)
            return CIntrospection::getIconForBaseScripts(target);
        return {};
    // Editors get plain numbers where the display adds a unit or a word: an interval of 100 is
    // shown as "100 ms" but edited as 100.
    case Qt::EditRole:
        switch (column) {
        case 5:
            return entry.delay();
        case 6:
            return entry.repeats();
        case 7:
            return entry.repeatInterval();
        case 15:
            return entry.animationDuration();
        default:
            return argumentIndex >= 0 ? getArgumentEditValue(entry, argumentIndex) : QVariant();
        }
    case Qt::ToolTipRole:
        if (column == 2) {
            if (entry.event().name().isEmpty())
                return entry.event().title();
            const CScriptMethod event = getEventDescriptor(entry.eventSpec(), entry.event().name());
            return event.tooltip().isEmpty() ? event.title() : event.tooltip();
        }
        // Column 4 shares its tooltip with ActionDescriptionRole and falls through to it; that
        // role itself answers the same for whichever column is asked.
        if (column != 4)
            return {};
        Q_FALLTHROUGH();
    case ActionDescriptionRole: {
        if (isSetProperty(entry)) {
            const CIntrospectionProperty property =
                CIntrospection::getPropertyInfo(entry.target().spec(), propertyNameText(entry));
            return property.tooltip.isEmpty() ? property.title : property.tooltip;
        }
        if (entry.action().name().isEmpty())
            return entry.action().title();
        const CScriptMethod action = CIntrospection::getActionInfo(entry.target().spec(), entry.action().name());
        return action.tooltip().isEmpty() ? action.title() : action.tooltip();
    }
    case ItemModelExtensions::EditTextListRole:
    case ItemModelExtensions::EditDataListRole:
    case ItemModelExtensions::EditTreeDataRole: {
        // The three list roles share one choice by column. Texts and data describe the same
        // choices and have to correspond by position; the tree form exists only for the object and
        // action columns.
        const bool texts = role == ItemModelExtensions::EditTextListRole;
        const bool tree = role == ItemModelExtensions::EditTreeDataRole;
        switch (column) {
        case 1:
        case 3:
            if (tree)
                return QVariant::fromValue(m_objectTree);
            if (texts)
                return m_objectTexts;
            {
                // Built in the order of m_objectIds, which must match m_objectTexts for a chosen
                // text to lead to the right object.
                QVariantList ids;
                for (uint id : m_objectIds)
                    ids.append(id);
                return ids;
            }
        case 2:
            if (tree)
                return {};
            // Events are offered by the source object, actions in column 4 by the target.
            return texts ? getEventTextList(source) : getEventDataList(source);
        case 4:
            if (tree)
                return QVariant::fromValue(getActionTreeData(target));
            return texts ? getActionTextList(target) : getActionDataList(target);
        case 14: {
            if (tree)
                return {};
            if (texts)
                return CIntrospection::easingTypeTextList();
            return QVariantList(CIntrospection::easingTypeDataList());
        }
        default:
            if (argumentIndex < 0 || tree)
                return {};
            return texts ? getArgumentTextList(entry, argumentIndex) : getArgumentDataList(entry, argumentIndex);
        }
    }
    case ItemModelExtensions::EditMinimumValueRole:
    case ItemModelExtensions::EditMaximumValueRole:
    case ItemModelExtensions::EditSingleStepRole: {
        // Relies on the three roles being consecutive in the order minimum, maximum, step, which
        // makes this 0, 1 or 2. For column 5 and the maximum role it is 1 and picks 1000000.
        const int which = role - ItemModelExtensions::EditMinimumValueRole;
        switch (column) {
        case 5:
            return QVariantList{0, 1000000, 100}.at(which);
        case 6:
            return QVariantList{0, 10000, 1}.at(which);
        case 7:
            return QVariantList{100, 1000000, 100}.at(which);
        default:
            break;
        }
        if (argumentIndex < 0)
            return {};
        if (which == 2)
            return getArgumentValueType(entry, argumentIndex) == QLatin1String("int") ? QVariant(1) : QVariant(0.01);
        QVariant bound;
        // A set-property entry takes its limits from the property it sets, whichever argument
        // column is asked. Other entries use the action's range at the argument's index; arguments
        // past the declared ranges leave the bound invalid.
        if (isSetProperty(entry)) {
            const CIntrospectionProperty property =
                CIntrospection::getPropertyInfo(entry.target().spec(), propertyNameText(entry));
            bound = which == 0 ? property.minimum : property.maximum;
        } else {
            const QList<CScriptMethod::Range> ranges =
                CIntrospection::getActionInfo(entry.target().spec(), entry.action().name()).argumentRanges();
            if (argumentIndex < ranges.size())
                bound = which == 0 ? ranges.at(argumentIndex).first : ranges.at(argumentIndex).second;
        }
        // Without a declared limit the editor is held to -999 to 999.
        if (!bound.isValid())
            return which == 0 ? -999 : 999;
        return bound;
    }
    case ArgumentSourcesRole:
        if (argumentIndex < 0)
            return {};
        // An event that carries arguments adds one source to the two that are always there, giving
        // 3 instead of 2.
        return 2 + (entry.event().argumentTypes().isEmpty() ? 0 : 1);
    default:
        return {};
    }
}
