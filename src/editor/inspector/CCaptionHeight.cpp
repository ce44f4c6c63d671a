#include "CCaptionHeight.h"

#include <QEvent>
#include <QLabel>

CCaptionHeight::CCaptionHeight(QObject* parent) : QObject(parent) {}

void CCaptionHeight::watch(QLabel* caption) { caption->installEventFilter(this); }

bool CCaptionHeight::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        auto* caption = static_cast<QLabel*>(watched);
        // The height depends on the width only, so the relayout this asks for settles at once.
        const int needed = caption->wordWrap() ? caption->heightForWidth(caption->width()) : 0;
        if (needed > 0 && caption->minimumHeight() != needed)
            caption->setMinimumHeight(needed);
    }
    return false;
}
