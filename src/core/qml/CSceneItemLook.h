#pragma once

#include "CoreExport.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QUrl>

class CSceneHelper;
class CStyle;

// What a page item's style makes of its drawing, resolved once in C++: colours through the
// project's system colours (light or dark), media names as URLs, and which of the costlier
// parts (gradient, texture, overlays and border, effect layer) the item needs. A page makes
// many item views at once; each reads these as plain values instead of resolving them in a
// binding of its own. Follows the style's values as they change and announces only real
// changes. An ItemInfo's `look`.
class QUILLORA_CORE_EXPORT CSceneItemLook : public QObject
{
    Q_OBJECT
    // The project's dark colours are drawn.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // The background colour, also where a gradient starts.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY lookChanged)
    // The plain background: transparent where a gradient replaces it.
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY lookChanged)
    // 1 linear, 2 radial; 0 no gradient.
    Q_PROPERTY(int gradientType READ gradientType NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientEndColor READ gradientEndColor NOTIFY lookChanged)
    Q_PROPERTY(QUrl textureSource READ textureSource NOTIFY lookChanged)
    Q_PROPERTY(bool textured READ textured NOTIFY lookChanged)
    Q_PROPERTY(QUrl overlaySource READ overlaySource NOTIFY lookChanged)
    // The overlay image's blend mode as the effects name it; empty for the normal one or
    // without an overlay image.
    Q_PROPERTY(QString overlayBlendMode READ overlayBlendMode NOTIFY lookChanged)
    Q_PROPERTY(QColor overlayColor READ overlayColor NOTIFY lookChanged)
    // An overlay colour that shows, or a border: the overlays are drawn whatever the effects.
    Q_PROPERTY(bool framed READ framed NOTIFY lookChanged)
    // The image that keeps the item only where it is opaque; the image that shapes the blur.
    Q_PROPERTY(QUrl maskSource READ maskSource NOTIFY lookChanged)
    Q_PROPERTY(QUrl blurMaskSource READ blurMaskSource NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor NOTIFY lookChanged)
    // A drop shadow that shows: a visible colour with a spread or an offset.
    Q_PROPERTY(bool shadowed READ shadowed NOTIFY lookChanged)
    // Blur, a blended overlay, a mask or a shadow: drawn by an effect layer where the scene
    // draws shader effects.
    Q_PROPERTY(bool effectsWanted READ effectsWanted NOTIFY lookChanged)
    // The parts the item makes for its style: 1 the gradient, 2 the texture, 4 the overlays (an
    // overlay image or colour, a border).
    Q_PROPERTY(int parts READ parts NOTIFY lookChanged)
    // The item's opacity and the radius of its corners.
    Q_PROPERTY(qreal opacity READ opacity NOTIFY lookChanged)
    Q_PROPERTY(qreal radius READ radius NOTIFY lookChanged)

public:
    explicit CSceneItemLook(QObject* parent = nullptr);

    // Follows `style`, null for none; media and system colours resolve through `helper`
    // (without one, colours are taken as they are written and media give no URL).
    void setStyle(CStyle* style, CSceneHelper* helper);

    bool dark() const { return m_dark; }
    void setDark(bool dark);

    QColor backgroundColor() const { return m_values.backgroundColor; }
    QColor fillColor() const { return m_values.gradientType != 0 ? QColor(Qt::transparent) : m_values.backgroundColor; }
    int gradientType() const { return m_values.gradientType; }
    QColor gradientEndColor() const { return m_values.gradientEndColor; }
    QUrl textureSource() const { return m_values.textureSource; }
    bool textured() const { return !m_values.textureSource.isEmpty(); }
    QUrl overlaySource() const { return m_values.overlaySource; }
    QString overlayBlendMode() const { return m_values.overlayBlendMode; }
    QColor overlayColor() const { return m_values.overlayColor; }
    bool framed() const { return m_values.overlayColor.alpha() > 0 || m_values.borderWidth > 0; }
    QUrl maskSource() const { return m_values.maskSource; }
    QUrl blurMaskSource() const { return m_values.blurMaskSource; }
    QColor shadowColor() const { return m_values.shadowColor; }
    bool shadowed() const;
    bool effectsWanted() const;
    int parts() const;
    qreal opacity() const { return m_values.opacity; }
    qreal radius() const { return m_values.radius; }

    // The effects' name of a style's blend mode; empty for the normal one and unknown names.
    static QString blendModeName(const QString& mode);

signals:
    void darkChanged();
    void lookChanged();

public slots:
    void update();

private:
    struct Values
    {
        QColor backgroundColor = Qt::transparent;
        int gradientType = 0;
        QColor gradientEndColor = Qt::transparent;
        QUrl textureSource;
        QUrl overlaySource;
        QString overlayBlendMode;
        QColor overlayColor = Qt::transparent;
        int borderWidth = 0;
        QUrl maskSource;
        QUrl blurMaskSource;
        int blurStrength = 0;
        QColor shadowColor = Qt::transparent;
        int shadowRadius = 0;
        double shadowX = 0;
        double shadowY = 0;
        double opacity = 1;
        double radius = 0;

        bool operator==(const Values& other) const;
    };

    Values resolve() const;
    QColor color(const QString& value) const;
    QUrl media(const QString& name) const;
    void disconnectStyle();

    QPointer<CStyle> m_style;
    QPointer<CSceneHelper> m_helper;
    bool m_dark = false;
    Values m_values;
};
