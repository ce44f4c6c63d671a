#include "CInspectorFit.h"

#include "CCaptionHeight.h"
#include "CChoiceBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Characters a closed choice list keeps room for; longer entries are elided.
constexpr int kChoiceLength = CChoiceBox::defaultFitLength;

// Whether the layout holds check boxes and nothing else but space.
bool onlyCheckBoxes(const QLayout* layout)
{
    int boxes = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        if (!qobject_cast<QCheckBox*>(item->widget()))
            return false;
        ++boxes;
    }
    return boxes > 1;
}

bool isFormCaption(QLabel* label)
{
    auto* form = label->parentWidget() ? qobject_cast<QFormLayout*>(label->parentWidget()->layout()) : nullptr;
    if (!form)
        return false;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    form->getWidgetPosition(label, &row, &role);
    return row >= 0 && role == QFormLayout::LabelRole;
}

// The push buttons of a row that holds push buttons and nothing else but space.
QList<QPushButton*> onlyPushButtons(const QLayout* layout)
{
    QList<QPushButton*> buttons;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        auto* button = qobject_cast<QPushButton*>(item->widget());
        if (!button)
            return {};
        buttons.append(button);
    }
    return buttons;
}

} // namespace

void CInspectorFit::fitToWidth(QWidget* form)
{
    auto* captions = new CCaptionHeight(form);
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // Labels that draw a picture or hold a fixed width keep their own size.
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->minimumWidth() == label->maximumWidth())
            continue;
        // A caption held to one line's height (a section's title) would show a wrapped text cut.
        if (label->maximumHeight() < 2 * label->fontMetrics().lineSpacing())
            continue;
        label->setWordWrap(true);
        if (isFormCaption(label))
            captions->watch(label);
    }
    // A row whose caption and field do not fit side by side puts the field under its caption;
    // a form of check boxes in two columns becomes one column.
    for (QFormLayout* rows : form->findChildren<QFormLayout*>())
        rows->setRowWrapPolicy(onlyCheckBoxes(rows) ? QFormLayout::WrapAllRows : QFormLayout::WrapLongRows);
    // Check boxes side by side stand one under the other: their texts cannot wrap.
    for (QBoxLayout* row : form->findChildren<QBoxLayout*>()) {
        if (row->direction() == QBoxLayout::LeftToRight && onlyCheckBoxes(row))
            row->setDirection(QBoxLayout::TopToBottom);
    }
    // A row of four or more buttons does not fit the panel's first width side by side: it
    // becomes two rows of halves, each button as wide as its text needs.
    for (QBoxLayout* row : form->findChildren<QBoxLayout*>()) {
        if (row->direction() != QBoxLayout::LeftToRight)
            continue;
        const QList<QPushButton*> buttons = onlyPushButtons(row);
        if (buttons.size() < 4)
            continue;
        const int half = int(buttons.size() + 1) / 2;
        auto* first = new QHBoxLayout;
        auto* second = new QHBoxLayout;
        for (int i = 0; i < buttons.size(); ++i) {
            row->removeWidget(buttons.at(i));
            (i < half ? first : second)->addWidget(buttons.at(i));
        }
        row->setDirection(QBoxLayout::TopToBottom);
        row->insertLayout(0, first);
        row->insertLayout(1, second);
    }
    // A plain QComboBox makes its popup for this; a CChoiceBox sizes itself and makes it when opened.
    for (QComboBox* choices : form->findChildren<QComboBox*>()) {
        if (auto* fitted = qobject_cast<CChoiceBox*>(choices)) {
            fitted->setFitLength(kChoiceLength);
            continue;
        }
        choices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choices->setMinimumContentsLength(kChoiceLength);
    }
}
