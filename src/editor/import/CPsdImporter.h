#pragma once

#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QStringList>

namespace Ui {
class CPsdImporter;
}

// Splits one Photoshop file into PNG layers with ImageMagick's convert and lets the author pick
// the layers to import; the picks are in selectedFiles once the dialog has closed.
class CPsdImporter : public QDialog
{
    Q_OBJECT

public:
    CPsdImporter(QString file, QWidget* parent);
    ~CPsdImporter() override;

    // A Photoshop file by its name, whatever the letter case of ".psd".
    static bool isPsdFile(const QString& path);
    // Removes the numbered work folders of earlier imports from the temporary folder; nothing else there.
    static void removeWorkFolders();

    QStringList selectedFiles;

public slots:
    void onConvertingStart();
    void onConvertingFinished(int exitcode);
    void onConvertationError(QProcess::ProcessError error);
    void convert();

private slots:
    void on_openButton_clicked();
    void on_pushButton_clicked();

private:
    void fail(bool notStarted);

    Ui::CPsdImporter* ui;
    QDir m_workFolder;
    QProcess* m_process;
    QString m_file;
    bool m_failed = false;
};
