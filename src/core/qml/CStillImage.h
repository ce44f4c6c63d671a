#pragma once

#include "CoreExport.h"

#include <QImage>
#include <QQuickPaintedItem>

// A picture handed over as an image rather than a file: what a live view last drew, shown in its
// place while the view rests (the 3D model's scene). Scaled smoothly to the item. QML type
// "StillImage" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CStillImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)

public:
    explicit CStillImage(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);

    void paint(QPainter* painter) override;

    // The pictures kept for the next view of the same thing: a view made anew (a page shown
    // again) whose look was kept shows it at once, without making and drawing its scene again.
    // Shared by the process, the least recently used going first past kKeptBytes. False, and the
    // picture as it was, when nothing is kept under `key`.
    Q_INVOKABLE bool recall(const QString& key);
    Q_INVOKABLE void keep(const QString& key);
    static constexpr int kKeptBytes = 96 * 1024 * 1024;
    // Lets every kept picture go: the scene's project is replaced, and what its views looked like
    // would only hold memory until pushed out.
    static void forgetKept();

signals:
    void imageChanged();

private:
    QImage m_image;
};
