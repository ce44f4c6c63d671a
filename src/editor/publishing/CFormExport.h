#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace Ui {
class CFormExport;
}

// The "Exporting project" dialog and the packaging it stands for: the encrypted player runtime
// of the bundle, the saved package and "project.info" become a Windows archive or, through the
// packaging script, a macOS application. Blocking; the dialog accepts itself at the end.
class CFormExport : public QDialog
{
    Q_OBJECT

public:
    CFormExport(QWidget* parent, QString tempFolder, QString appFolder, QString packageFile, QString outputPath,
                QString iconPath, QString projectInfoPath);
    ~CFormExport() override;

    void setVideoRenderer(QString renderer);
    // Packages for "mac", or for Windows for any other target. False when a step failed; the
    // output from before is then untouched and errorText() names the step.
    bool startExport(QString target);
    QString errorText() const { return m_errorText; }
    // What a finished export wrote: the Windows archive or the macOS application.
    QString writtenPath() const { return m_writtenPath; }

    // The runtime archives' pass phrase: settings "export/runtimePassphrase", else the bundle's
    // "runtime.key" written by the build.
    static QString runtimePassphrase();

private:
    bool exportWindows();
    bool exportMac();
    void removeLeftovers();
    bool decryptRuntime(const QString& archive, const QString& target);
    // Runs a program to its end; false, with the step and its error output kept, on failure.
    bool run(const QString& step, const QString& program, const QStringList& arguments,
             const QString& workingFolder = QString(), const QByteArray& input = QByteArray());
    bool fail(const QString& step, const QString& details = QString());
    static void pause();

    Ui::CFormExport* form = nullptr;
    QString m_tempFolder;
    QString m_appFolder;
    QString m_packageFile;
    QString m_outputPath;
    QString m_iconPath;
    QString m_projectInfoPath;
    QString m_mediaService;
    QString m_errorText;
    QString m_writtenPath;
};
