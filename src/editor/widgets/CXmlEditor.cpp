/*
 * Shows a project file as XML and stores the edited text in file form. The overrides at the end
 * are a pair, one turning file bytes into XML, the other turning XML back into file bytes, and a
 * change to one needs its counterpart in the other. saveFile() checks the XML text before handing
 * over to the base class, so a refused text leaves the file untouched.
 */
#include "CXmlEditor.h"

#include "CAceCodeEditor.h"
#include "CXmlData.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtDebug>

CXmlEditor::CXmlEditor(QWidget* parent)
    : CXmlEditor(QUrl(QStringLiteral("qrc:/qml/AceEditor.qml")), parent)
{
}

CXmlEditor::CXmlEditor(const QUrl& scene, QWidget* parent)
    : CCodeEditor(scene, parent)
{
    setWindowTitle(tr("Project XML Editor"));
    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName(QStringLiteral("applyButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* search = codeView()->searchWidget();
    search->setMaximumHeight(50);
    layout->addWidget(search);
    layout->addWidget(codeView());
    layout->addWidget(apply);
    connect(apply, &QPushButton::clicked, this, &CXmlEditor::saveFile);
}

void CXmlEditor::setFileName(const QString& name)
{
    // Kept even if opening fails, so reload() tries the same file again.
    m_fileName = name;
    openFileImpl(name);
}

bool CXmlEditor::reload() { return openFileImpl(m_fileName); }

bool CXmlEditor::saveFile()
{
    if (!isModified())
        return false;
    // A model file that no longer parses would not open again: keep the one on disk.
    QXmlStreamReader reader(codeView()->text());
    // atEnd() also turns true at the first error, so the loop ends for broken text as well. Only
    // well-formedness is tested: elements unknown to the project format pass.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        qWarning() << Q_FUNC_INFO << "not well-formed XML, nothing written to" << m_fileName << ":"
                   << reader.errorString();
        return false;
    }
    if (!saveFileImpl(m_fileName, false)) {
        qWarning() << Q_FUNC_INFO << tr("Unable to save %1: %2").arg(m_fileName, lastSaveError());
        return false;
    }
    return true;
}

QByteArray CXmlEditor::decodeFileContent(const QByteArray& bytes)
{
    return CXmlData::generateXmlContentFromFileContent(bytes, nullptr);
}

QByteArray CXmlEditor::encodeFileContent(const QByteArray& bytes)
{
    return CXmlData::generateFileContentFromXmlContent(bytes, false, true);
}
