/*
 * Passes files picked in a dialog and dropped data on as signals, without judging what they hold.
 */
#include "CDnDWidget.h"

#include "ui_CDnDWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>

CDnDWidget::CDnDWidget(QWidget* parent) : QWidget(parent), ui(new Ui::CDnDWidget)
{
    ui->setupUi(this);
    ui->frameProgress->hide();
    // Without this call the widget gets no drag or drop events, and the two handlers below would
    // not run.
    setAcceptDrops(true);
    connect(ui->addButton, SIGNAL(clicked()), this, SLOT(showOpenFilesDialog()));
}

CDnDWidget::~CDnDWidget() { delete ui; }

void CDnDWidget::setText(const QString& text) { ui->addButton->setText(text); }

void CDnDWidget::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

// The data belongs to the drop event: the receiver reads it before the signal returns.
void CDnDWidget::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    emit addDragNDropData(event->mimeData());
}

void CDnDWidget::showOpenFilesDialog()
{
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // A dismissed dialog ends here, so receivers of addFiles are not called for it and never get
    // an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty())
        emit addFiles(files);
}
