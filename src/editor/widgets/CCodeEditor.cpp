/*
 * Moves text between a file and the embedded editor, with subclass hooks for the bytes and the
 * highlighter. Opening reads, decodes, cuts and shows; saving trims, encodes and commits, and
 * announces `saved` only after the commit. The highlighter hook runs once, at the first show or an
 * earlier explicit call.
 */
#include "CCodeEditor.h"

#include "CAceCodeEditor.h"

#include <QFile>
#include <QSaveFile>

CCodeEditor::CCodeEditor(QWidget* parent)
    : CCodeEditor(QUrl(QStringLiteral("qrc:/qml/AceEditor.qml")), parent)
{
}

CCodeEditor::CCodeEditor(const QUrl& scene, QWidget* parent)
    : QWidget(parent)
    , m_codeView(new CAceCodeEditor(scene, this))
{
    setPalette(QPalette(QColor(QStringLiteral("#aaa"))));
}

void CCodeEditor::setText(const QString& text) { m_codeView->setText(text); }

bool CCodeEditor::isModified() const { return m_codeView->isModified(); }

void CCodeEditor::ensureInitialization()
{
    // installHighlighter() is virtual: called from the constructor it would not reach a subclass's
    // override.
    if (m_initialised)
        return;
    installHighlighter();
    m_initialised = true;
}

void CCodeEditor::showEvent(QShowEvent* event)
{
    ensureInitialization();
    QWidget::showEvent(event);
}

bool CCodeEditor::openFileImpl(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_codeView->setText(QString());
        return false;
    }
    QByteArray bytes = decodeFileContent(file.readAll());
    // The cut comes after decoding, so decoded bytes "ab\0cd" are shown as "ab".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    m_codeView->setText(QString::fromUtf8(bytes));
    return true;
}

bool CCodeEditor::saveFileImpl(const QString& fileName, bool appendBlank)
{
    m_lastSaveError.clear();
    QString text = m_codeView->text().trimmed();
    if (appendBlank)
        text += QLatin1Char(' ');
    QSaveFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        m_lastSaveError = fileName.isEmpty() ? tr("The file name is not allowed") : file.errorString();
        return false;
    }
    // A failed write needs no check here: QSaveFile remembers it, and commit() then fails and
    // leaves the old file in place.
    file.write(encodeFileContent(text.toUtf8()));
    if (!file.commit()) {
        m_lastSaveError = file.errorString();
        return false;
    }
    emit saved(fileName);
    return true;
}
