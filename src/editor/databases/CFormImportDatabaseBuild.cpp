// The wizard's last step: the converter writes the database file, the source's images are
// cached first, the file goes to the file-request processor, and its hash registers it.

#include "CFormImportDatabase.h"
#include "EditorLogging.h"

#include "ui_CFormImportDatabase.h"

#include "CBlock.h"
#include "CDataServiceUrls.h"
#include "CDatabaseConverter.h"
#include "CDatabasesModel.h"
#include "CEditorDataProcessor.h"
#include "IEditor.h"

#include <QApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

namespace {

// The wizard stays usable whichever way a build ends.
class BusyDialog
{
public:
    explicit BusyDialog(QWidget* dialog) : m_dialog(dialog)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_dialog->setEnabled(false);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~BusyDialog()
    {
        m_dialog->setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    BusyDialog(const BusyDialog&) = delete;
    BusyDialog& operator=(const BusyDialog&) = delete;

private:
    QWidget* m_dialog;
};

} // namespace

void CFormImportDatabase::createEmptyDatabase()
{
    const int columns = m_ui->emptyDatabaseColumns->value();
    const int rows = m_ui->emptyDatabaseRows->value();
    if (columns == 0 || rows == 0)
        return;
    const QStringList names = m_ui->emptyDatabaseColumnsNames->toPlainText().split(QLatin1Char('\n'));
    m_converter->emptyDatabase(rows, columns, names);
    finish();
}

void CFormImportDatabase::finish()
{
    CEditorDataProcessor* processor = IEditor::instance->dataProcessor();
    CBase* current = IEditor::instance->currentBase();
    CBase* object = m_block ? static_cast<CBase*>(m_block.data()) : current;
    if (!object || !processor) {
        IEditor::instance->viewWarning(tr("Select a table block first."), QString());
        return;
    }
    // Without a block the database is listed and registered, and no object changes.
    const QString path = m_block ? m_block->path() : QString();
    const QStringList targets = path.isEmpty() ? QStringList() : QStringList{path};
    {
        BusyDialog busy(this);
        const QStringList images = m_converter->getImages();
        if (!images.isEmpty()) {
            if (!cacheImages(targets, images)) {
                IEditor::instance->viewWarning(tr("Some images could not be cached."), QString());
                return;
            }
            m_converter->setImages(QMap<QString, QString>(m_images));
        }
        if (!m_converter->fillDatabase()) {
            IEditor::instance->viewWarning(tr("The database could not be written.") + QLatin1Char('\n') + m_converter->m_text,
                                           QString());
            return;
        }
        const QString file = m_converter->outputPath();
        m_databaseInfo.savedImages = m_converter->getSavedImages().join(QLatin1Char('\n'));

        Build build;
        build.object = object;
        build.path = path;
        build.id = object->id();
        build.title = object->title();
        build.source = nameSource();
        build.info = m_databaseInfo;
        if (!m_converter->m_isFolder)
            build.info.sourceUrl = m_ui->downloadUrl->text();
        m_builds.insert(file, build);
        processor->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile, targets, {file});
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// The list's rows stand in the order of the name sources after the sample.
int CFormImportDatabase::nameSource() const
{
    const int row = m_ui->listWidgetDataSource->currentRow();
    const int source = row + CDatabasesModel::NameEmpty;
    return row >= 0 && source <= CDatabasesModel::NameFirebase ? source : CDatabasesModel::NameCsv;
}

// Waits for the hashes of the distinct images. The wait ends when all have come, when the
// processor is or turns idle (a cancelled or failed request reports no hash), when the dialog
// closes, or after the wait limit without a hash.
bool CFormImportDatabase::cacheImages(const QStringList& targets, const QStringList& images)
{
    CEditorDataProcessor* processor = IEditor::instance->dataProcessor();
    const QSet<QString> wanted(images.cbegin(), images.cend());
    auto complete = [this, &wanted] {
        for (const QString& image : wanted) {
            if (!m_images.contains(image))
                return false;
        }
        return true;
    };
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection hashed = connect(
        processor, &CEditorDataProcessor::fileHashed, this, [&](const QString& fileName, const QString& relativePath) {
            whenDatabaseImageHashed(fileName, relativePath);
            limit.start(m_imageWaitLimit);
            if (complete())
                loop.quit();
        });
    // The processor turns idle before it reports the last file: the loop ends, then that hash
    // still arrives within the same call and is counted.
    const QMetaObject::Connection idle = connect(processor, &CEditorDataProcessor::busyChanged, &loop, [&loop](bool busy) {
        if (!busy)
            loop.quit();
    });
    m_imageWait = &loop;
    processor->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteImages, targets, images);
    if (processor->isBusy() && !complete()) {
        limit.start(m_imageWaitLimit);
        loop.exec();
    }
    m_imageWait = nullptr;
    disconnect(hashed);
    disconnect(idle);
    return complete();
}

void CFormImportDatabase::whenDatabaseImageHashed(QString fileName, QString relativePath)
{
    m_images[fileName] = relativePath;
}

void CFormImportDatabase::whenDatabaseHashed(QString fileName, QString relativePath)
{
    const auto found = m_builds.find(fileName);
    if (found == m_builds.end())
        return;
    Build build = found.value();
    m_builds.erase(found);
    CSqlActionsProcessor::DatabaseInfo& info = build.info;
    info.cachedFile = relativePath;
    info.name = CDatabasesModel::newName(build.id, build.title, CDatabasesModel::NameSource(build.source));
    if (CDataServiceUrls::offersWriteBack(info.sourceUrl))
        info.writeBack = askWriteBack();
    qCDebug(lcEditorDatabases) << "Register cached database file:" << relativePath;
    CSqlActionsProcessor::instance()->registerDatabase(info, build.object.data());
    m_databaseInfo = info;
    accept();
    close();
}

bool CFormImportDatabase::askWriteBack()
{
    QMessageBox box(this);
    box.setText(tr("<h3>Firebase database is detected</h3>"));
    box.setInformativeText(tr("<nobr>Update Firebase database automatically with local changes?</nobr>"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
