#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// How the player fits a page of one shape into a window of another, from the project's
// `ratioFillMode` (CMagazine::ExportRatio) and its anchors `ratioAnchorsHorizontal` and
// `ratioAnchorsVertical` (Qt::Alignment):
// - Stretch scales the page to the window in both directions; its aspect is not kept.
// - Fit scales it uniformly until it touches the window's edges in one direction; the bars
//   left over in the other show nothing of the page, and the anchors say where the page sits.
// - Pad scales and places the page as Fit does, and pads the page out to the window's shape:
//   what the page draws beyond its designed area (its background, items reaching past its
//   edges, maximised items) fills the bars instead of leaving them black. Nothing of the
//   designed area is cut and no item is pulled out of shape, which a reader of a publication
//   expects more than a page cropped to cover the screen.
// QML type "RatioFit" of "Quillora.Scene 1.0": bind the sizes, the mode and the anchors, read
// the scales, the page's place and the window in the page's own coordinates.
class QUILLORA_CORE_EXPORT CRatioFit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY inputChanged)
    Q_PROPERTY(qreal pageWidth READ pageWidth WRITE setPageWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal pageHeight READ pageHeight WRITE setPageHeight NOTIFY inputChanged)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY inputChanged)
    Q_PROPERTY(int horizontalAnchor READ horizontalAnchor WRITE setHorizontalAnchor NOTIFY inputChanged)
    Q_PROPERTY(int verticalAnchor READ verticalAnchor WRITE setVerticalAnchor NOTIFY inputChanged)
    // The page's scale along each axis and where its top left corner sits in the window.
    Q_PROPERTY(qreal scaleX READ scaleX NOTIFY fitChanged)
    Q_PROPERTY(qreal scaleY READ scaleY NOTIFY fitChanged)
    Q_PROPERTY(qreal x READ x NOTIFY fitChanged)
    Q_PROPERTY(qreal y READ y NOTIFY fitChanged)
    // The whole window in the page's coordinates (page pixels): what fills the window
    // regardless of the fill mode is laid over it.
    Q_PROPERTY(QRectF windowArea READ windowArea NOTIFY fitChanged)
    // The page is padded out to the window (the Pad mode).
    Q_PROPERTY(bool padded READ padded NOTIFY fitChanged)

public:
    struct Fit
    {
        qreal scaleX = 1;
        qreal scaleY = 1;
        QPointF offset;
        QRectF windowArea;
    };

    explicit CRatioFit(QObject* parent = nullptr);

    // An unknown mode fits (the project's default), an anchor outside the choices centres; an
    // empty page is shown as it is, at the window's top left corner.
    static Fit fit(const QSizeF& window, const QSizeF& page, int mode, int horizontalAnchor, int verticalAnchor);

    qreal windowWidth() const { return m_window.width(); }
    void setWindowWidth(qreal width);
    qreal windowHeight() const { return m_window.height(); }
    void setWindowHeight(qreal height);
    qreal pageWidth() const { return m_page.width(); }
    void setPageWidth(qreal width);
    qreal pageHeight() const { return m_page.height(); }
    void setPageHeight(qreal height);
    int mode() const { return m_mode; }
    void setMode(int mode);
    int horizontalAnchor() const { return m_horizontalAnchor; }
    void setHorizontalAnchor(int anchor);
    int verticalAnchor() const { return m_verticalAnchor; }
    void setVerticalAnchor(int anchor);

    qreal scaleX() const { return m_fit.scaleX; }
    qreal scaleY() const { return m_fit.scaleY; }
    qreal x() const { return m_fit.offset.x(); }
    qreal y() const { return m_fit.offset.y(); }
    QRectF windowArea() const { return m_fit.windowArea; }
    bool padded() const;

signals:
    void inputChanged();
    void fitChanged();

private:
    template <typename T> void setInput(T& field, T value);
    void update();

    QSizeF m_window;
    QSizeF m_page;
    int m_mode;
    int m_horizontalAnchor;
    int m_verticalAnchor;
    Fit m_fit;
};
