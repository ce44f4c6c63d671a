#include "CChoiceBox.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

CChoiceBox::CChoiceBox(QWidget* parent) : QComboBox(parent) {}

void CChoiceBox::setFitLength(int characters)
{
    if (characters == m_fitLength || characters < 0)
        return;
    m_fitLength = characters;
    updateGeometry();
}

QSize CChoiceBox::sizeHint() const { return m_fitLength > 0 ? fittedHint() : QComboBox::sizeHint(); }

QSize CChoiceBox::minimumSizeHint() const { return m_fitLength > 0 ? fittedHint() : QComboBox::minimumSizeHint(); }

// The size QComboBox computes for AdjustToMinimumContentsLengthWithIcon: the characters and an
// icon's room beside them, a line's height, then the style's frame and arrow around them.
QSize CChoiceBox::fittedHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    const int lineHeight = qMax(qCeil(QFontMetricsF(metrics).height()), 14) + 2;
    const QSize contents(m_fitLength * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
                         qMax(lineHeight, icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

bool CChoiceBox::popupMade() const
{
    // The popup is the box's only child that is a window.
    for (const QObject* child : children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            return true;
    }
    return false;
}

void CChoiceBox::changeEvent(QEvent* event)
{
    // QComboBox answers a style or font change by passing it on to its popup, making the popup
    // first when there is none: a page moved into its tab, or polished under the application's
    // style sheet, would make the popups of all its lists. A popup made later takes the style
    // and, as a window that follows its box, the font then in force; the closed box sizes itself
    // here, so only its layout is told.
    const bool passedOn = event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
    if (passedOn && m_fitLength > 0 && !isEditable() && !popupMade()) {
        QWidget::changeEvent(event);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(event);
}
