#include "CInspectorFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace {

// Characters a closed choice list keeps room for; longer entries are elided.
constexpr int kChoiceLength = 5;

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

} // namespace

void CInspectorFit::fitToWidth(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // Labels that draw a picture or hold a fixed width keep their own size.
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->minimumWidth() == label->maximumWidth())
            continue;
        label->setWordWrap(true);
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
    for (QComboBox* choices : form->findChildren<QComboBox*>()) {
        choices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choices->setMinimumContentsLength(kChoiceLength);
    }
}
