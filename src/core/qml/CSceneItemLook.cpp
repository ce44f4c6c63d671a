#include "CSceneItemLook.h"

#include "CSceneHelper.h"
#include "CStyle.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

// The style's values the look is made of: a change of any of them resolves it again.
const char* const kFollowedValues[] = {
    "pageItemBackgroundColor",   "pageItemGradientType",        "pageItemGradientColorEnd",
    "pageItemBackgroundMedia",   "pageItemOverlayMedia",        "pageItemOverlayBlendMode",
    "pageItemOverlayColor",      "pageItemBorderWidth",         "pageItemMaskMedia",
    "pageItemEffectMedia",       "pageItemEffectStrength",      "pageItemDropShadowColor",
    "pageItemDropShadowRadius",  "pageItemDropShadowHorizontalOffset",
    "pageItemDropShadowVerticalOffset",
};

// The style's blend modes and the names the effects give them; the normal mode has none.
struct BlendModeName
{
    const char* mode;
    const char* effect;
};
const BlendModeName kBlendModes[] = {
    {"addition", "addition"}, {"average", "average"},       {"color", "color"},
    {"darken", "darken"},     {"difference", "difference"}, {"lighten", "lighten"},
    {"multiply", "multiply"}, {"saturation", "saturation"}, {"screen", "screen"},
    {"substract", "subtract"},
};

} // namespace

CSceneItemLook::CSceneItemLook(QObject* parent) : QObject(parent) {}

bool CSceneItemLook::Values::operator==(const Values& other) const
{
    return backgroundColor == other.backgroundColor && gradientType == other.gradientType &&
           gradientEndColor == other.gradientEndColor && textureSource == other.textureSource &&
           overlaySource == other.overlaySource && overlayBlendMode == other.overlayBlendMode &&
           overlayColor == other.overlayColor && borderWidth == other.borderWidth && maskSource == other.maskSource &&
           blurMaskSource == other.blurMaskSource && blurStrength == other.blurStrength &&
           shadowColor == other.shadowColor && shadowRadius == other.shadowRadius && shadowX == other.shadowX &&
           shadowY == other.shadowY;
}

void CSceneItemLook::setStyle(CStyle* style, CSceneHelper* helper)
{
    m_helper = helper;
    if (m_style != style) {
        disconnectStyle();
        m_style = style;
        if (style) {
            const QMetaObject* meta = style->metaObject();
            const QMetaMethod follow = metaObject()->method(metaObject()->indexOfSlot("update()"));
            for (const char* name : kFollowedValues) {
                const QMetaProperty property = meta->property(meta->indexOfProperty(name));
                if (property.hasNotifySignal())
                    m_connections << connect(style, property.notifySignal(), this, follow);
            }
        }
    }
    update();
}

void CSceneItemLook::disconnectStyle()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void CSceneItemLook::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit darkChanged();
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
    if (!style)
        return values;
    values.backgroundColor = color(style->pageItemBackgroundColor());
    const int gradient = style->pageItemGradientType();
    values.gradientType = gradient == 1 || gradient == 2 ? gradient : 0;
    if (values.gradientType != 0)
        values.gradientEndColor = color(style->pageItemGradientColorEnd());
    values.textureSource = media(style->pageItemBackgroundMedia());
    values.overlaySource = media(style->pageItemOverlayMedia());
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
    return values;
}

bool CSceneItemLook::shadowed() const
{
    return m_values.shadowColor.alpha() > 0 &&
           (m_values.shadowRadius > 0 || m_values.shadowX != 0 || m_values.shadowY != 0);
}

bool CSceneItemLook::effectsWanted() const
{
    return m_values.blurStrength > 0 || !m_values.overlayBlendMode.isEmpty() || !m_values.maskSource.isEmpty() ||
           shadowed();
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
    const QString resolved = m_helper ? m_helper->color(value, m_dark) : value;
    // An empty or unknown value draws nothing.
    return QColor::isValidColor(resolved) ? QColor(resolved) : QColor(Qt::transparent);
}

QUrl CSceneItemLook::media(const QString& name) const
{
    return m_helper && !name.isEmpty() ? m_helper->mediaUrl(name) : QUrl();
}
