#pragma once

#include "CCodeEditor.h"

#include <QStringList>

class QHBoxLayout;
class QPlainTextEdit;
class QSpacerItem;

// The "User Script Editor": edits the QML file of the current document object in the project
// cache; "Save and Run" writes it beside the original as "<name>-new.qml", and the log pane shows
// what the logger reports about the cache's QML files.
class CQmlEditor : public CCodeEditor
{
    Q_OBJECT

public:
    explicit CQmlEditor(QWidget* parent = nullptr);
    CQmlEditor(const QUrl& scene, QWidget* parent);

    void setIsShow(bool show) { m_shown = show; }
    bool isShow() const { return m_shown; }
    void setIsEnabled(bool enabled);
    bool isEnabledForCode() const { return m_enabled; }
    void setQmlFileName(const QString& fileName, const QString& objectPath);
    QString qmlFileName() const { return m_fileName; }
    QString objectPath() const { return m_objectPath; }
    // True when the last save succeeded; the main window reads nothing else of a save.
    bool saveFile();
    bool isCodeModified() const { return isModified(); }
    void askForSave();
    QPlainTextEdit* logPane() const { return m_log; }
    bool blankToggle() const { return m_blankToggle; }

public slots:
    void clearLog();
    void onLoggerMessage(const QString& msg, const QString& file);
    void hideOrShowOnPlaymode(bool playmode);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // The cache path of `name`, or empty (with a warning naming the object) when refused.
    QString cacheFileOf(const QString& name) const;
    void flushLog();

    QString m_fileName;
    QString m_objectPath;
    QPlainTextEdit* m_log = nullptr;
    // Shown logger lines not yet appended to the pane.
    QStringList m_pendingLog;
    // Asked once: the logger calls in for every message of the program.
    const QString m_cacheUrl;
    QHBoxLayout* m_layout = nullptr;
    QSpacerItem* m_spacer = nullptr;
    bool m_blankToggle = false;
    bool m_shown = false;
    bool m_enabled = true;
};
