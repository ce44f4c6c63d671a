/*
 * Answers the editors' questions about document objects and script properties: names, specs, tree
 * icons, value lists and action codes. Table queries pass straight to CCatalogueTables, while
 * object queries first turn a CBase into a spec, a text or an icon path by its objectType.
 * getIconForBase joins the icon steps: urlForBaseIcon picks the path, getBaseIconExtraFlags the
 * marks, and buildIconForBase paints only when QPixmapCache holds no image for the key. Page icons
 * also depend on the controller's current paths, which are read anew at each call.
 */
#include "CIntrospection.h"

#include "CBase.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CIconProvider.h"
#include "CCatalogueTables.h"
#include "CContentController.h"
#include "CPage.h"
#include "CScriptAdaptor.h"

#include <QEasingCurve>
#include <QImage>
#include <QMetaType>
#include <QPainter>
#include <QPixmapCache>

namespace {

// A source text with its translation comment, the pair that QT_TRANSLATE_NOOP3 expands to. It
// stays untranslated in the tables until choiceTexts passes it to tr.
struct ChoiceText
{
    const char* source;
    const char* comment;
};

// Index-aligned with kAlignmentValues: entry 2 is "Left" here and Qt::AlignLeft there, so a new
// choice goes into both arrays at the same index.
const ChoiceText kAlignmentTexts[] = {
    QT_TRANSLATE_NOOP3("CIntrospection", "Top", "Alignment"),
    QT_TRANSLATE_NOOP3("CIntrospection", "Bottom", "Alignment"),
    QT_TRANSLATE_NOOP3("CIntrospection", "Left", "Alignment"),
    QT_TRANSLATE_NOOP3("CIntrospection", "Right", "Alignment"),
};
const int kAlignmentValues[] = {Qt::AlignTop, Qt::AlignBottom, Qt::AlignLeft, Qt::AlignRight};

// The comment "Easing types" is part of the key by which Qt finds a translation, so changing it
// here would lose the translations already made.
const ChoiceText kEasingTexts[] = {
    QT_TRANSLATE_NOOP3("CIntrospection", "Linear", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InBounce", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutBounce", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InOutBounce", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutInBounce", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InElastic", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutElastic", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InOutElastic", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutInElastic", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InBack", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutBack", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InOutBack", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutInBack", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InCirc", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutCirc", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "InOutCirc", "Easing types"),
    QT_TRANSLATE_NOOP3("CIntrospection", "OutInCirc", "Easing types"),
};
const int kEasingValues[] = {
    QEasingCurve::Linear,    QEasingCurve::InBounce,  QEasingCurve::OutBounce,    QEasingCurve::InOutBounce,
    QEasingCurve::OutInBounce, QEasingCurve::InElastic, QEasingCurve::OutElastic, QEasingCurve::InOutElastic,
    QEasingCurve::OutInElastic, QEasingCurve::InBack,   QEasingCurve::OutBack,    QEasingCurve::InOutBack,
    QEasingCurve::OutInBack, QEasingCurve::InCirc,    QEasingCurve::OutCirc,      QEasingCurve::InOutCirc,
    QEasingCurve::OutInCirc,
};
// Compares only the counts, 17 and 17. Two entries swapped in one array would still compile and
// pair a text with another curve, so the order has to be kept by hand.
static_assert(sizeof(kEasingTexts) / sizeof(kEasingTexts[0]) == sizeof(kEasingValues) / sizeof(kEasingValues[0]),
              "easing texts and values are index-aligned");

const char kAlignmentType[] = "Qt::Alignment";

// The texts are translated at each call, so a list fetched after a language change comes in the
// new language.
template <int N> QStringList choiceTexts(const ChoiceText (&texts)[N])
{
    QStringList result;
    result.reserve(N);
    for (const ChoiceText& text : texts)
        result.append(CIntrospection::tr(text.source, text.comment));
    return result;
}

// Keeps the order of the array, so that an index into this list also fits the list from
// choiceTexts.
template <int N> QList<QVariant> choiceValues(const int (&values)[N])
{
    QList<QVariant> result;
    result.reserve(N);
    for (int value : values)
        result.append(QVariant(value));
    return result;
}

QString unknownName(const CBase* base)
{
    return QStringLiteral("Unknown%1").arg(base->id());
}

// Works on its own copy, so the caller's string is unchanged: "image" gives "Image". Empty text is
// returned as it is, because at(0) needs a first character.
QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// Can be null, which pageIconPath tests before each path comparison.
const CContentController* controller()
{
    return CContentController::m_instance;
}

// The controller path a page is compared with; empty paths name no page.
bool isAtPath(const QString& pagePath, const QString& controllerPath)
{
    return !controllerPath.isEmpty() && pagePath == controllerPath;
}

// The tests run in order of precedence: the controller's current path wins over its second page
// path, and only the icon for the current path ignores whether the page is static. Without a
// controller the static state alone chooses the icon.
QString pageIconPath(const CPage* page)
{
    const QString path = page->path();
    const CContentController* content = controller();
    if (content && isAtPath(path, content->currentPath()))
        return QStringLiteral(":/resources/designer/tree/tree_master_page.svg");
    const bool isStatic = page->isStatic() || page->isSoftStatic();
    if (content && isAtPath(path, content->secondPagePath())) {
        return isStatic ? QStringLiteral(":/resources/designer/tree/tree_page_disabled_static.svg")
                        : QStringLiteral(":/resources/designer/tree/tree_page_disabled.svg");
    }
    return isStatic ? QStringLiteral(":/resources/designer/tree/tree_page_static.svg")
                    : QStringLiteral(":/resources/designer/tree/tree_page.svg");
}

// Layouts 1 to 4 have icons of their own; any other value, 0 included, gets the plain group icon.
QString groupIconPath(const CBlockGroup* group)
{
    switch (group->groupLayout()) {
    case 3:
        return QStringLiteral(":/resources/designer/tree/tree_group_list.svg");
    case 1:
        return QStringLiteral(":/resources/designer/tree/tree_group_stack.svg");
    case 2:
        return QStringLiteral(":/resources/designer/tree/tree_group_grid.svg");
    case 4:
        return QStringLiteral(":/resources/designer/tree/tree_group_infinite.svg");
    default:
        return QStringLiteral(":/resources/designer/tree/tree_group.svg");
    }
}

// A null pixmap or an empty target is skipped, which leaves that area transparent in the image
// that buildIconForBase has cleared.
void drawPixmap(QPainter* painter, const QRect& target, const QPixmap& pixmap)
{
    if (!pixmap.isNull() && !target.isEmpty())
        painter->drawPixmap(target, pixmap);
}

} // namespace

CIntrospection::CIntrospection(QObject* parent) : QObject(parent)
{
}

// The static local runs the lambda once, however often this is called, because Qt accepts only one
// comparator for a type.
void CIntrospection::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<CIntrospectionProperty>("CIntrospectionProperty");
        return QMetaType::registerEqualsComparator<CIntrospectionProperty>();
    }();
    Q_UNUSED(registered)
}

QVector<CIntrospectionProperty> CIntrospection::getPropertiesInfo(const CScriptObjectSpec& spec)
{
    return CCatalogueTables::properties(spec);
}

QVector<CScriptMethod> CIntrospection::getEventsInfo(const CScriptObjectSpec& spec)
{
    return CCatalogueTables::events(spec);
}

QVector<CScriptMethod> CIntrospection::getActionsInfo(const CScriptObjectSpec& spec)
{
    return CCatalogueTables::actions(spec);
}

QVector<CScriptMethod> CIntrospection::getActionDescriptors()
{
    return getActionsInfo(CScriptObjectSpec(CEnums::ObjectTypeAny, CEnums::SubObjectAny));
}

CIntrospectionProperty CIntrospection::getPropertyInfo(const CScriptObjectSpec& spec, const QString& name)
{
    return CCatalogueTables::property(spec, name);
}

CScriptMethod CIntrospection::getEventInfo(const CScriptObjectSpec& spec, const QString& name)
{
    return CCatalogueTables::event(spec, name);
}

CScriptMethod CIntrospection::getActionInfo(const CScriptObjectSpec& spec, const QString& name)
{
    return CCatalogueTables::action(spec, name);
}

// SubObjectAny keeps the owner's own spec; any other part replaces the sub-object before the
// lookup. When setSubObject refuses the part, the default row is returned at once instead of
// searching under a spec that does not name the part. A null owner starts from the default spec.
CIntrospectionProperty CIntrospection::getPropertyInfoForPart(const CBase* owner, CEnums::SubObject part,
                                                              const QString& name)
{
    CScriptObjectSpec spec = getSpecForBase(owner);
    if (part != CEnums::SubObjectAny && !spec.setSubObject(part))
        return CIntrospectionProperty();
    return getPropertyInfo(spec, name);
}

// A project, page or group is described by its object type alone. A block also puts its delegate
// type into the sub-type, so that a query can tell blocks of different delegates apart. A null
// base and any other type give the default spec.
CScriptObjectSpec CIntrospection::getSpecForBase(const CBase* base)
{
    if (!base)
        return CScriptObjectSpec();
    switch (base->objectType()) {
    case CEnums::ObjectTypeProject:
    case CEnums::ObjectTypePage:
    case CEnums::ObjectTypeGroup:
        return CScriptObjectSpec(base->objectType(), CEnums::SubObjectAny);
    case CEnums::ObjectTypeBlock:
        if (const auto* block = qobject_cast<const CBlock*>(base)) {
            return CScriptObjectSpec(CEnums::ObjectTypeBlock, static_cast<unsigned int>(block->delegateType()),
                                     CEnums::SubObjectAny);
        }
        return CScriptObjectSpec();
    default:
        return CScriptObjectSpec();
    }
}

QString CIntrospection::baseToText(const CBase* base, BaseNameFormat format)
{
    if (!base)
        return QString();
    const int type = static_cast<int>(base->objectType());
    switch (type) {
    case CEnums::ObjectTypeProject:
        return format == InSentence ? tr("the project") : tr("Project");
    case CEnums::ObjectTypePage:
        if (format == TitleWithKind)
            return tr("Page (%1)").arg(base->title());
        if (format == InSentence)
            return tr("page (%1)").arg(base->title());
        return base->title();
    case CEnums::ObjectTypeGroup:
        if (format == TitleWithKind)
            return tr("Group (%1)").arg(base->title());
        if (format == InSentence)
            return tr("group (%1)").arg(base->title());
        return base->title();
    case CEnums::ObjectTypeBlock: {
        const auto* block = qobject_cast<const CBlock*>(base);
        if (!block)
            return unknownName(base);
        // The index counts from 0 and the shown position from 1: a first block titled "Cover" with
        // the type "image" reads "1. Cover (Image)" in the TitleWithKind format.
        const QString position = QString::number(block->blockIndexInPage() + 1);
        switch (format) {
        case TitleWithKind:
            // All three values go into one arg call. Chained calls would substitute again inside
            // the text already inserted, so a title containing "%3" would be altered.
            return tr("%1. %2 (%3)").arg(position, block->title(), capitalized(block->typeStr()));
        case InSentence:
            return tr("item #%1 (%2)").arg(position, block->title());
        case TitleOnly:
            return block->title();
        }
        // Reached only when format is none of the three enumerators.
        return unknownName(base);
    }
    default:
        // 4 to 7 name no object of the tree; anything above is unknown.
        return type > CEnums::ObjectTypeNone ? unknownName(base) : QString();
    }
}

// An empty result means that there is no icon, and getIconForBase then returns a null pixmap.
// Block icons are found by file name: the type "image" gives
// ":/resources/designer/blockstree12/image.svg", so a block type needs an SVG of the same name.
QString CIntrospection::urlForBaseIcon(const CBase* base)
{
    if (!base)
        return QString();
    switch (base->objectType()) {
    case CEnums::ObjectTypeProject:
        return QStringLiteral(":/resources/designer/inspector/cellphone.svg");
    case CEnums::ObjectTypePage: {
        const auto* page = qobject_cast<const CPage*>(base);
        return page ? pageIconPath(page) : QString();
    }
    case CEnums::ObjectTypeGroup: {
        const auto* group = qobject_cast<const CBlockGroup*>(base);
        return group ? groupIconPath(group) : QString();
    }
    case CEnums::ObjectTypeBlock: {
        const auto* block = qobject_cast<const CBlock*>(base);
        return block ? QStringLiteral(":/resources/designer/blockstree12/%1.svg").arg(block->typeStr()) : QString();
    }
    default:
        return QString();
    }
}

CIntrospection::ExtraBaseIcons CIntrospection::getBaseIconExtraFlags(const CBase* base)
{
    ExtraBaseIcons flags;
    if (!base || base->objectType() == CEnums::ObjectTypeProject)
        return flags;
    // Scripts are looked at only when there is no user QML, since UserQml (3) already contains the
    // Script bit (1).
    if (!base->userQml().isEmpty())
        flags = ExtraBaseIcon::UserQml;
    else if (base->scriptAdaptor() && base->scriptAdaptor()->count() > 0)
        flags = ExtraBaseIcon::Script;
    if (base->objectType() == CEnums::ObjectTypeBlock) {
        const auto* block = qobject_cast<const CBlock*>(base);
        // Adds bit 2 to what is already set; on UserQml (3) it changes nothing.
        if (block && !block->database().isEmpty())
            flags |= ExtraBaseIcon::Database;
    }
    return flags;
}

// The path and flags are worked out on each call, before the cache is asked. A page that becomes
// the current one therefore gets another key and another image, and no old entry has to be
// removed. For size 24x16, flags 1 and margin 1 the key is the path followed by "+1-24x16+1".
QPixmap CIntrospection::getIconForBase(const CBase* base, const QSize& size, int margin)
{
    const QString url = urlForBaseIcon(base);
    if (url.isEmpty())
        return QPixmap();
    // Only an icon with room beside it shows marks.
    const ExtraBaseIcons flags = size.width() > size.height() ? getBaseIconExtraFlags(base) : ExtraBaseIcons();
    // The margin is part of the key: the same icon with another margin is another image.
    const QString key = QStringLiteral("%1+%2-%3x%4+%5")
                            .arg(url, QString::number(static_cast<int>(flags)), QString::number(size.width()),
                                 QString::number(size.height()), QString::number(margin));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = buildIconForBase(url, size, margin, flags);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// For size 24x16 and margin 1 the image is 26x18. The icon is 16x16 at x = 24 + 1 - 16 = 9, which
// leaves a room of d = 8, so two marks of side 8 stand at x = 1 with y = 1 and y = 9.
QPixmap CIntrospection::buildIconForBase(const QString& url, const QSize& size, int margin, ExtraBaseIcons flags)
{
    const int w = size.width();
    const int h = size.height();
    const int m = margin;
    QImage image(w + 2 * m, h + 2 * m, QImage::Format_ARGB32);
    // An image with a side of zero or less, or one that cannot be allocated, is null and cannot be
    // painted on.
    if (image.isNull())
        return QPixmap();
    // A new QImage has uninitialised pixels, so it must be cleared before painting or the margins
    // would show random colours.
    image.fill(qRgba(0, 0, 0, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The object icon fills the height at the right end of the image.
    drawPixmap(&painter, QRect(w + m - h, m, h, h), CIconProvider::getIcon(url, QSize(h, h)));

    const int d = w - h;
    if (flags != ExtraBaseIcons() && d > 0) {
        // Marks stand in the room of d left of the icon, one above the other; a mark is never
        // higher than the icon, so that both stay inside the image at any size.
        const int side = qMin(d, h);
        // UserQml has both bits, so testFlag is true for Script and for Database and user QML
        // takes this branch too.
        if (flags.testFlag(ExtraBaseIcon::Script) && flags.testFlag(ExtraBaseIcon::Database)) {
            drawPixmap(&painter, QRect(m, m, side, side),
                       CIconProvider::getIcon(CIconProvider::ScriptIcon, QSize(side, side)));
            // Measured up from the lower edge of the icon: with h = 16 and side 6 the marks stand
            // at m and m + 10, with a gap of 4 between them.
            drawPixmap(&painter, QRect(m, m + h - side, side, side),
                       CIconProvider::getIcon(CIconProvider::QmlIcon, QSize(side, side)));
        } else {
            const auto mark = flags.testFlag(ExtraBaseIcon::Script) ? CIconProvider::ScriptIcon
                                                                     : CIconProvider::QmlIcon;
            // A single mark starts 3 pixels below the icon's top, or less when the height leaves
            // no room: with h = 16, side 14 gives 2 and side 16 gives 0.
            drawPixmap(&painter, QRect(m, m + qMin(3, h - side), side, side),
                       CIconProvider::getIcon(mark, size));
        }
    }
    // The painter must let go of the image before it is converted, so that all drawing is
    // finished.
    painter.end();
    return QPixmap::fromImage(image);
}

// Width and height are equal, so getIconForBase sets no flags: the result is the icon without
// marks in an 18x18 image.
QPixmap CIntrospection::getIconForBaseScripts(const CBase* base)
{
    return getIconForBase(base, QSize(16, 16), 1);
}

QVector<CIntrospectionProperty> CIntrospection::getBasePropertiesInfo(const CBase* base)
{
    return getPropertiesInfo(getSpecForBase(base));
}

// Text of 65 characters or more is cut to 61 plus three dots, 64 in all, while a text of exactly
// 64 is returned whole. The comparison with "true" and "false" is exact, so "True" comes back
// unchanged.
QString CIntrospection::formatPropertyValue(const QString& value)
{
    if (value == QLatin1String("true"))
        return tr("on");
    if (value == QLatin1String("false"))
        return tr("off");
    if (value.size() >= 65)
        return value.left(61) + QLatin1String("...");
    return value;
}

QString CIntrospection::getSetPropertyAsActionPrefix()
{
    static const QString prefix = QStringLiteral("setProperty");
    return prefix;
}

// The number is padded with zeros to four digits, which gives the code a fixed length for values
// up to 9999: SubObjectStyle, 2, gives "setProperty0002".
QString CIntrospection::encodeSetPropertyAsAction(CEnums::SubObject subObject)
{
    return getSetPropertyAsActionPrefix() +
           QStringLiteral("%1").arg(static_cast<uint>(subObject), 4, 10, QLatin1Char('0'));
}

// The sub-object chooses the prefix: a property "size" of the font gives ".style.bodyFont.size". A
// row whose sub-object is Any or None has no path and gives an empty string.
QString CIntrospection::getPropertyScriptPath(const CIntrospectionProperty& property)
{
    switch (property.spec.subObject()) {
    case CEnums::SubObjectAny:
    case CEnums::SubObjectNone:
        return QString();
    case CEnums::SubObjectSelf:
        return QLatin1Char('.') + property.name;
    case CEnums::SubObjectStyle:
        return QLatin1String(".style.") + property.name;
    case CEnums::SubObjectFont:
        return QLatin1String(".style.bodyFont.") + property.name;
    case CEnums::SubObjectDelegate:
        return QLatin1String(".delegate.") + property.name;
    case CEnums::SubObjectProjectStyle:
        return QLatin1String(".magazineStyle.") + property.name;
    // Leaves the switch for the bare name without a leading dot; a value outside the enumerators
    // ends there too.
    case CEnums::SubObjectParse:
        break;
    }
    return property.name;
}

QStringList CIntrospection::scriptArgumentTypeTextList()
{
    return {tr("Invalid"), tr("Event"), tr("Const"), tr("Property"), tr("Script code"), tr("Animation")};
}

// Has to accept the same types as getEnumValueDataList, because callers pair the two lists by
// index. An unhandled type gives an empty list in both. Easing curves are not served here but by
// easingTypeTextList.
QStringList CIntrospection::getEnumValueTextList(const QString& valueType)
{
    return valueType == QLatin1String(kAlignmentType) ? alignmentTextList() : QStringList();
}

QList<QVariant> CIntrospection::getEnumValueDataList(const QString& valueType)
{
    return valueType == QLatin1String(kAlignmentType) ? alignmentDataList() : QList<QVariant>();
}

QStringList CIntrospection::alignmentTextList()
{
    return choiceTexts(kAlignmentTexts);
}

QList<QVariant> CIntrospection::alignmentDataList()
{
    return choiceValues(kAlignmentValues);
}

QStringList CIntrospection::easingTypeTextList()
{
    return choiceTexts(kEasingTexts);
}

// The variants hold the curve types as plain ints, in the order of easingTypeTextList: index 1 is
// InBounce in both.
QList<QVariant> CIntrospection::easingTypeDataList()
{
    return choiceValues(kEasingValues);
}
