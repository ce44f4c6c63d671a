#pragma once

// The texts of an inspector page that do not show whole: a label, check box or radio button
// given less width than its text needs, or placed beyond the right edge of the scroll area
// that holds it (the pages scroll up and down only). A wrapping label needs the width
// of its longest word.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStringList>
#include <QTextDocument>

namespace ClippedTexts {

inline QScrollArea* scrollAreaOf(QWidget* widget)
{
    for (QWidget* parent = widget; parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            return area;
    }
    return nullptr;
}

// The width the widget's text needs on one line, or for a wrapping label its longest word.
inline int neededWidth(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !label->wordWrap())
        return widget->sizeHint().width();
    QString plain = label->text();
    if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(plain))
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    int longest = 0;
    for (const QString& word : plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longest = qMax(longest, label->fontMetrics().horizontalAdvance(word));
    const QMargins margins = label->contentsMargins();
    return longest + margins.left() + margins.right() + 2 * label->margin();
}

inline QString check(QWidget* widget, const QString& text)
{
    QScrollArea* area = scrollAreaOf(widget);
    if (const QWidget* viewport = area ? area->viewport() : nullptr) {
        const QRect placed(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        if (placed.right() > viewport->rect().right())
            return QStringLiteral("%1 \"%2\" ends at %3 right of %4")
                .arg(widget->objectName(), text)
                .arg(placed.right())
                .arg(viewport->rect().right());
    }
    const int needed = neededWidth(widget);
    if (widget->width() < needed)
        return QStringLiteral("%1 \"%2\" %3 < %4")
            .arg(widget->objectName(), text)
            .arg(widget->width())
            .arg(needed);
    return QString();
}

inline QStringList of(QWidget* page)
{
    QList<QWidget*> texts;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts.append(label);
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty() &&
            (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)))
            texts.append(button);
    }
    QStringList clipped;
    for (QWidget* widget : qAsConst(texts)) {
        if (!widget->isVisible())
            continue;
        const QString text = widget->property("text").toString();
        const QString problem = check(widget, text);
        if (!problem.isEmpty())
            clipped << problem;
    }
    return clipped;
}

} // namespace ClippedTexts
