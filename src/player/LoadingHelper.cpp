#include "LoadingHelper.h"

#include <cmath>

LoadingHelper::LoadingHelper(QObject* parent) : QObject(parent) {}

void LoadingHelper::setWindowSizePreview(int windowType, int width, int height, bool forceProjectSize)
{
    Q_UNUSED(windowType)
    Q_UNUSED(forceProjectSize)
    emit setEditorPreview(width, height);
}

void LoadingHelper::setWindowSize(int windowType, int width, int height, bool forceProjectSize)
{
    switch (windowType) {
    case 2:
        emit setFixedSize(width, height);
        break;
    case 1:
        emit setMaximized();
        break;
    case 0:
        if (forceProjectSize)
            emit setFixedFullscreen(width, height);
        else
            emit setFullScreen();
        break;
    default:
        break;
    }
}

namespace {

// Single-precision product or quotient truncated toward zero; NaN and infinities (a side of
// 0) give 0 instead of an undefined conversion.
int truncated(float value)
{
    if (!std::isfinite(value))
        return 0;
    return int(value);
}

} // namespace

QSize LoadingHelper::getWindowSize(int width, int height, int screenWidth, int screenHeight, QStringList args)
{
    if (args.size() == 9) {
        width = args.at(2).toInt();
        height = args.at(3).toInt();
    }
    const float ratio = float(double(width) / double(height));
    if (height > screenHeight) {
        width = truncated(float(screenHeight) * ratio);
        height = screenHeight;
    } else if (width > screenWidth) {
        height = truncated(float(screenWidth) / ratio);
        width = screenWidth;
    }
    // A fitted width can still exceed the screen (a wide preview that was also too tall): fit
    // it to the width as well.
    if (width > screenWidth) {
        height = truncated(float(screenWidth) / ratio);
        width = screenWidth;
    }
    return QSize(width, height);
}
