/*
 * Runs an external converter asynchronously and shows the PNG files it wrote as a list to pick
 * from. The constructor makes a numbered work folder, wires the process signals and queues the
 * conversion; the finished signal then fills the list and switches from the progress page to it. A
 * failure goes through one message box and closes the dialog. The picks are paths into the work
 * folder, which stays on disk when the dialog goes.
 */
#include "CPsdImporter.h"

#include "EditorLogging.h"

#include "ui_CPsdImporter.h"

#include "CAppPaths.h"
#include "COrientedImage.h"
#include "CToolRunner.h"

#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPixmap>
#include <QTimer>

namespace {

// A shell's answer for a program it cannot find: the wrapper's convert is not installed.
constexpr int kNotFound = 127;

bool isWorkFolderName(const QString& name)
{
    // At most nine digits, so that toInt and the increment after it stay within int: 999999999 + 1
    // still fits.
    if (name.isEmpty() || name.size() > 9)
        return false;
    for (const QChar c : name)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

CPsdImporter::CPsdImporter(QString file, QWidget* parent)
    : QDialog(parent), ui(new Ui::CPsdImporter), m_process(nullptr), m_file(std::move(file))
{
    ui->setupUi(this);
    // A fresh folder above every earlier one, so that layers of two files never mix.
    QDir temp = CAppPaths::tempDir();
    int next = 0;
    // With folders "0", "3" and "fonts" the next one is 4: the highest number counts, not the
    // first gap, and other names are ignored.
    for (const QString& name : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (isWorkFolderName(name))
            next = qMax(next, name.toInt() + 1);
    temp.mkpath(QString::number(next));
    m_workFolder = QDir(temp.absoluteFilePath(QString::number(next)));

    m_process = new QProcess(this);
    connect(m_process, &QProcess::started, this, &CPsdImporter::onConvertingStart);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int exitCode) { onConvertingFinished(exitCode); });
    connect(m_process, &QProcess::errorOccurred, this, &CPsdImporter::onConvertationError);

    ui->stackedWidget->setCurrentIndex(0);
    // Queued, so the conversion starts from the event loop after the constructor has returned, and
    // a failure never tries to close a half-built dialog.
    QTimer::singleShot(0, this, &CPsdImporter::convert);
}

CPsdImporter::~CPsdImporter()
{
    // Stop before deleting ui: waiting for the process can still emit finished, whose handler
    // fills widgets of ui.
    CToolRunner::stop(*m_process);
    delete ui;
}

bool CPsdImporter::isPsdFile(const QString& path) { return path.endsWith(QLatin1String(".psd"), Qt::CaseInsensitive); }

// Paths in selectedFiles point into these folders and are dead after this call. Links are skipped,
// so a link with a numeric name stays.
void CPsdImporter::removeWorkFolders()
{
    QDir temp = CAppPaths::tempDir();
    for (const QString& name : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (isWorkFolderName(name))
            QDir(temp.absoluteFilePath(name)).removeRecursively();
}

void CPsdImporter::convert()
{
    if (!isPsdFile(m_file)) {
        qCDebug(lcEditorImport) << "void CPsdImporter::convert()"
                 << "wrong filepath:" << m_file;
        return;
    }
    // The program is named relative to this folder, so it must be set before start.
    m_process->setWorkingDirectory(CToolRunner::toolFolder());
    // The coder is named: ImageMagick must not pick another one from the name or the content.
    m_process->start(QStringLiteral("./convert"),
                     {QStringLiteral("psd:") + QFileInfo(m_file).absoluteFilePath(),
                      m_workFolder.absolutePath() + QStringLiteral("/layer-%03d.png")},
                     QIODevice::ReadWrite);
}

void CPsdImporter::onConvertingStart()
{
    qCDebug(lcEditorImport) << "void CPsdImporter::onConvertingStart()"
             << "Converting started";
    ui->convertationInProgressLabel->setText(tr("Converting psd file..."));
}

void CPsdImporter::onConvertingFinished(int exitcode)
{
    qCDebug(lcEditorImport) << "void CPsdImporter::onConvertingFinished(int)"
             << "Converting ended:" << m_process->readAllStandardError();
    // A crash emits errorOccurred and then finished; the failure has been reported by then.
    if (m_failed)
        return;
    // The wrapper itself did start, so no errorOccurred came and its exit code is the only sign.
    // Other codes are not judged: whatever layers were written are shown.
    if (exitcode == kNotFound) {
        fail(true);
        return;
    }
    // The three padded digits make name order equal layer order, layer-002 before layer-010, up to
    // layer-999.
    for (const QFileInfo& layer : m_workFolder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QIcon icon(QPixmap::fromImage(COrientedImage::read(layer.absoluteFilePath())));
        auto* item = new QListWidgetItem(icon, layer.fileName(), ui->folderView);
        item->setData(Qt::UserRole, layer.absoluteFilePath());
    }
    setWindowTitle(m_file);
    ui->stackedWidget->setCurrentIndex(1);
}

void CPsdImporter::onConvertationError(QProcess::ProcessError error)
{
    qCDebug(lcEditorImport) << "void CPsdImporter::onConvertationError(QProcess::ProcessError)"
             << "convert.exe ended with error: " << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error);
    if (!m_failed)
        fail(error == QProcess::FailedToStart);
}

void CPsdImporter::fail(bool notStarted)
{
    // Set before the box opens, because exec runs an event loop in which further process signals
    // can arrive; they must not open a second box.
    m_failed = true;
    QMessageBox box(QMessageBox::Critical, QString(), tr("Converting failed"), QMessageBox::Ok, nullptr);
    if (notStarted)
        box.setInformativeText(tr("The image tool \"convert\" (ImageMagick) could not be started."));
    box.exec();
    close();
}

// Connected by setupUi through its name, so renaming the slot or the button cuts the link. close()
// leaves the dialog result as rejected, so callers must look at selectedFiles, which stays empty
// without a selection.
void CPsdImporter::on_openButton_clicked()
{
    for (const QListWidgetItem* item : ui->folderView->selectedItems())
        selectedFiles << item->data(Qt::UserRole).toString();
    close();
}

void CPsdImporter::on_pushButton_clicked() { close(); }
