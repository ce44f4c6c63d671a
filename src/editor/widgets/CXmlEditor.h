#pragma once

#include "CCodeEditor.h"

// The "Project XML Editor": shows a project file as XML and writes the edited XML back in file form.
class CXmlEditor : public CCodeEditor
{
    Q_OBJECT

public:
    explicit CXmlEditor(QWidget* parent = nullptr);
    CXmlEditor(const QUrl& scene, QWidget* parent);

    QString fileName() const { return m_fileName; }

public slots:
    void setFileName(const QString& name);
    bool reload();
    // False when nothing was written: unmodified, not well-formed XML, or a failed write.
    bool saveFile();

protected:
    QByteArray decodeFileContent(const QByteArray& bytes) override;
    QByteArray encodeFileContent(const QByteArray& bytes) override;

private:
    QString m_fileName;
};
