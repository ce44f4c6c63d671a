/*
 * Turns the rows selected in another file's tree into a list of paths and sends them out with the
 * name of that file, which lets the receiver check that they still belong to the file it has open.
 * The window imports nothing itself. It works out its size and place once, at the first showing.
 */
#include "CObjectImportForm.h"

#include "ui_CObjectImportForm.h"

#include "CImportContentModel.h"

#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

CObjectImportForm::CObjectImportForm(QWidget* parent) : QWidget(parent), ui(new Ui::CObjectImportForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    QPushButton* add = ui->buttonBox->addButton(tr("Add item"), QDialogButtonBox::ActionRole);
    connect(add, &QPushButton::clicked, this, &CObjectImportForm::addSelectedItems);
    // The window is hidden, not destroyed, so it can be shown again where it stood.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
}

CObjectImportForm::~CObjectImportForm() { delete ui; }

void CObjectImportForm::setModel(CImportContentModel* model)
{
    m_model = model;
    ui->treeView->setModel(model);
}

void CObjectImportForm::addSelectedItems()
{
    if (!m_model || !ui->treeView->selectionModel())
        return;
    QStringList paths;
    // Asking for column 0 gives one index for each selected row, however many columns the tree
    // has. A row without a usable path ends the whole request, so a partial list is not sent.
    for (const QModelIndex& index : ui->treeView->selectionModel()->selectedRows(0)) {
        const QVariant path = m_model->getData(index, CContentModel::PathRole);
        if (!path.canConvert<QString>())
            return;
        paths << path.toString();
    }
    emit importRequested(m_model->projectFileName(), paths);
}

void CObjectImportForm::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, such as a restored window, and must not use
    // up the one placing.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        placeOverParent();
    }
    QWidget::showEvent(event);
}

void CObjectImportForm::placeOverParent()
{
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = over ? over->screen() : this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QSize size = sizeHint().expandedTo(QSize(420, 560)).expandedTo(minimumSizeHint());
    // On a screen with 600 free lines the wanted height of 560 is cut to 540.
    size = size.boundedTo(room.size() * 9 / 10);
    resize(size);
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(over ? over->frameGeometry().center() : room.center());
    // Wholly on the screen, whatever part of it the main window covers.
    frame.moveLeft(qBound(room.left(), frame.left(), room.right() - frame.width()));
    // The size is at most nine tenths of the room, so the upper bound stays above the lower one,
    // as qBound needs.
    frame.moveTop(qBound(room.top(), frame.top(), room.bottom() - frame.height()));
    move(frame.topLeft());
}
