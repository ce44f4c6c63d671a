#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A 3D model file as the import meets it: whether the 3D view can read it, and the files beside
// it that it refers to (a Collada or 3DS texture, a glTF file's buffer and images, an OBJ file's
// material library and the pictures that names). Callable from any thread.
class QUILLORA_CORE_EXPORT CModelFile
{
public:
    // The 3D view parses no larger model.
    static constexpr qint64 MaximumSize = 64 * 1024 * 1024;
    // A folder beside a model holding more entries than this is not searched for its files.
    static constexpr int MaximumEntries = 2000;

    struct Companion
    {
        QString source;  // the file on disk
        QString name;    // its path from the model's folder, spelled as the model spells it
    };

    explicit CModelFile(const QString& path);

    // Why the model cannot be shown, untranslated (for CDataAnalizer's refusals); null when it
    // can. `detail` receives what the reason refers to (a missing file's name), if anything.
    const char* problem(QString* detail) const;
    // The files the model refers to, found beside it or in folders under it.
    QList<Companion> companions() const;

private:
    // The bytes of `file` when it holds at most MaximumSize; empty otherwise.
    static QByteArray read(const QString& file);
    const char* gltfProblem(const QByteArray& bytes, QString* detail) const;

    QString m_path;
    QString m_suffix;
};
