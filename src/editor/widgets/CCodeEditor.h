#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWidget>

class CAceCodeEditor;

// A widget around the embedded code editor that reads a file into it and writes its text back,
// with hooks that translate between the bytes on disk and the text shown.
class CCodeEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CCodeEditor(QWidget* parent = nullptr);
    // With another editor scene (tests).
    CCodeEditor(const QUrl& scene, QWidget* parent);

    void setText(const QString& text);
    bool isModified() const;
    void ensureInitialization();
    CAceCodeEditor* codeView() const { return m_codeView; }

    bool openFileImpl(const QString& fileName);
    // Writes atomically; false (and no `saved`) when the file could not be written, with the
    // reason in lastSaveError().
    bool saveFileImpl(const QString& fileName, bool appendBlank);
    QString lastSaveError() const { return m_lastSaveError; }

signals:
    void saved(QString newFileName);

protected slots:
    virtual void installHighlighter() {}
    virtual QByteArray decodeFileContent(const QByteArray& bytes) { return bytes; }
    virtual QByteArray encodeFileContent(const QByteArray& bytes) { return bytes; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_initialised = false;
    CAceCodeEditor* m_codeView = nullptr;
    QString m_lastSaveError;
};
