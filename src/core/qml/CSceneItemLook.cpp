/*
 * Turns a style's drawing values into one plain set of results and announces it only when it
 * differs from the last one. A relevant style change, a new style or helper and the dark switch
 * all end in update(), which has resolve() build a fresh Values, compares it with the kept one and
 * emits lookChanged(). The questions about shadow, effects and parts are answered from the kept
 * values, not from the style, so they are only as current as the last update().
 */
#include "CSceneItemLook.h"

#include "CSceneHelper.h"
#include "CStyle.h"

#include <QVector>

namespace {

// The style's values the look is made of: a change of any of them resolves it again.
const char* const kFollowedValues[] = {
    "pageItemBackgroundColor",            "pageItemGradientType",               "pageItemGradientColorEnd",
    "pageItemBackgroundMedia",            "pageItemOverlayMedia",               "pageItemOverlayBlendMode",
    "pageItemOverlayColor",               "pageItemBorderWidth",                "pageItemMaskMedia",
    "pageItemEffectMedia",                "pageItemEffectStrength",             "pageItemDropShadowColor",
    "pageItemDropShadowRadius",           "pageItemDropShadowHorizontalOffset", "pageItemDropShadowVerticalOffset",
    "pageItemOpacity",                    "pageItemBorderRadius",
};

// The style's blend modes and the names the effects give them; the normal mode has none.
struct BlendModeName
{
    // Matched exactly as the style spells it: "substract" here becomes "subtract" for the effects.
    const char* mode;
    const char* effect;
};
const BlendModeName kBlendModes[] = {
    {"addition", "addition"}, {"average", "average"},       {"color", "color"},
    {"darken", "darken"},     {"difference", "difference"}, {"lighten", "lighten"},
    {"multiply", "multiply"}, {"saturation", "saturation"}, {"screen", "screen"},
    {"substract", "subtract"},
};

// Whether the look reads a style's row: the rows of the followed values, found by name once
// (every style has the same rows).
bool followed(const CStyle* style, int index)
{
    // Built once, from the first style that reports a change, then shared by all looks. It costs
    // one name comparison per row and followed value, after which each change is a single lookup
    // by index.
    static const QVector<bool> rows = [style] {
        QVector<bool> result(style->propertiesCount(), false);
        for (int i = 0; i < result.size(); ++i) {
            const QString name = style->propertyName(i);
            for (const char* value : kFollowedValues)
                result[i] = result[i] || name == QLatin1String(value);
        }
        return result;
    }();
    return index >= 0 && index < rows.size() && rows.at(index);
}

} // namespace

CSceneItemLook::CSceneItemLook(QObject* parent) : QObject(parent) {}

bool CSceneItemLook::Values::operator==(const Values& other) const
{
    // A field added to Values has to be compared here too, or a change of it alone is never stored
    // or announced.
    return backgroundColor == other.backgroundColor && gradientType == other.gradientType &&
           gradientEndColor == other.gradientEndColor && textureSource == other.textureSource &&
           overlaySource == other.overlaySource && overlayBlendMode == other.overlayBlendMode &&
           overlayColor == other.overlayColor && borderWidth == other.borderWidth && maskSource == other.maskSource &&
           blurMaskSource == other.blurMaskSource && blurStrength == other.blurStrength &&
           shadowColor == other.shadowColor && shadowRadius == other.shadowRadius && shadowX == other.shadowX &&
           shadowY == other.shadowY && opacity == other.opacity && radius == other.radius;
}

void CSceneItemLook::setStyle(CStyle* style, CSceneHelper* helper)
{
    // Set before anything is resolved, because color() and media() go through it.
    m_helper = helper;
    if (m_style != style) {
        // Has to run while m_style still names the old style; afterwards its signals could no
        // longer be cut.
        disconnectStyle();
        m_style = style;
        // One connection for all the values the look reads: a page makes a look for each of
        // its items at once.
        if (style)
            connect(style, &CStyle::valueChanged, this, [this](int index) {
                if (m_style && followed(m_style, index))
                    update();
            });
    }
    // Runs for an unchanged style as well, since the helper may be new. It also resets the look
    // when the old style was destroyed: m_style is then null already and equals a null argument.
    update();
}

void CSceneItemLook::disconnectStyle()
{
    // The look's only connections are from its style.
    if (m_style)
        disconnect(m_style, nullptr, this, nullptr);
}

void CSceneItemLook::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit darkChanged();
    // Only after m_dark is set, as color() reads it while resolving.
    update();
}

void CSceneItemLook::update()
{
    const Values values = resolve();
    if (values == m_values)
        return;
    m_values = values;
    emit lookChanged();
}

CSceneItemLook::Values CSceneItemLook::resolve() const
{
    Values values;
    const CStyle* style = m_style.data();
    // Without a style the defaults of Values stand: transparent colours, no media, opacity 1.
    if (!style)
        return values;
    values.backgroundColor = color(style->pageItemBackgroundColor());
    const int gradient = style->pageItemGradientType();
    // Other types count as no gradient: 3 becomes 0, and the end colour then stays transparent.
    values.gradientType = gradient == 1 || gradient == 2 ? gradient : 0;
    if (values.gradientType != 0)
        values.gradientEndColor = color(style->pageItemGradientColorEnd());
    values.textureSource = media(style->pageItemBackgroundMedia());
    values.overlaySource = media(style->pageItemOverlayMedia());
    // A blend mode without an image to blend stays empty, so it cannot make effectsWanted() true
    // by itself.
    if (!values.overlaySource.isEmpty())
        values.overlayBlendMode = blendModeName(style->pageItemOverlayBlendMode());
    values.overlayColor = color(style->pageItemOverlayColor());
    values.borderWidth = style->pageItemBorderWidth();
    values.maskSource = media(style->pageItemMaskMedia());
    values.blurMaskSource = media(style->pageItemEffectMedia());
    values.blurStrength = style->pageItemEffectStrength();
    values.shadowColor = color(style->pageItemDropShadowColor());
    values.shadowRadius = style->pageItemDropShadowRadius();
    values.shadowX = style->pageItemDropShadowHorizontalOffset();
    values.shadowY = style->pageItemDropShadowVerticalOffset();
    values.opacity = style->pageItemOpacity();
    values.radius = style->pageItemBorderRadius();
    return values;
}

bool CSceneItemLook::shadowed() const
{
    // An offset in either direction is enough: radius 0 with x -3 still shows, provided the colour
    // is not fully transparent.
    return m_values.shadowColor.alpha() > 0 &&
           (m_values.shadowRadius > 0 || m_values.shadowX != 0 || m_values.shadowY != 0);
}

bool CSceneItemLook::effectsWanted() const
{
    // The blur counts by its strength; a blur mask image with strength 0 asks for no effect layer.
    return m_values.blurStrength > 0 || !m_values.overlayBlendMode.isEmpty() || !m_values.maskSource.isEmpty() ||
           shadowed();
}

int CSceneItemLook::parts() const
{
    // The bits add up: a linear gradient with a border of 2 and no texture gives 1 + 4 = 5.
    return (m_values.gradientType != 0 ? 1 : 0) | (textured() ? 2 : 0)
           | (framed() || !m_values.overlaySource.isEmpty() ? 4 : 0);
}

QString CSceneItemLook::blendModeName(const QString& mode)
{
    for (const BlendModeName& row : kBlendModes) {
        if (mode == QLatin1String(row.mode))
            return QString::fromLatin1(row.effect);
    }
    return QString();
}

QColor CSceneItemLook::color(const QString& value) const
{
    // An empty or unknown value draws nothing. Only a name can be a system colour.
    const bool named = m_helper && !value.startsWith(QLatin1Char('#'));
    // Without a helper a name goes straight to QColor, which knows the standard names such as
    // "red"; others come out invalid and end up transparent below.
    const QColor resolved(named ? m_helper->color(value, m_dark) : value);
    return resolved.isValid() ? resolved : QColor(Qt::transparent);
}

QUrl CSceneItemLook::media(const QString& name) const
{
    return m_helper && !name.isEmpty() ? m_helper->mediaUrl(name) : QUrl();
}
