#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A 3D model file as the import, the object import and the runtime meet it: whether the 3D view
// can read it, and the files it refers to (a Collada, 3DS or FBX texture, a glTF file's buffers
// and images, an OBJ file's material library and the pictures that names). The references are
// read one way for every use, so that what the import accepts is what the copy brings.
// Callable from any thread.
class QUILLORA_CORE_EXPORT CModelFile
{
public:
    // The 3D view parses no larger model; no larger file is brought with one.
    static constexpr qint64 MaximumSize = 64 * 1024 * 1024;
    // A folder holding more entries than this is not searched for a name written in other cases.
    static constexpr int MaximumEntries = 100000;
    // A model naming more files than this is read for the first ones only.
    static constexpr int MaximumReferences = 512;

    struct Reference
    {
        QString written; // the name as the model writes it, decoded
        QString name;    // its path from the model's folder in a copy; empty when it is not brought
        QString source;  // the file on disk; empty when it is not brought
        bool brought() const { return !source.isEmpty(); }
    };

    struct Companion
    {
        QString source; // the file on disk
        QString name;   // its path from the model's folder, spelled as the model spells it
    };

    explicit CModelFile(const QString& path);

    // Why the model cannot be shown, untranslated (for CDataAnalizer's refusals); null when it
    // can. `detail` receives what the reason refers to (a missing file's name), if anything.
    const char* problem(QString* detail) const;
    // Every file the model names, once each, with where it is found. A file is brought when it
    // lies in the model's folder or below, reached through no symbolic link, at most
    // MaximumSize large; a name with another machine's folder (an absolute path) is looked for
    // beside the model under its last part.
    QList<Reference> references() const;
    // The references that are brought.
    QList<Companion> companions() const;
    // The names of the references that are not brought, as the model writes them.
    QStringList missing() const;

private:
    // The bytes of `file` when it holds at most MaximumSize; empty otherwise.
    static QByteArray read(const QString& file);
    const char* gltfProblem(const QByteArray& bytes, QString* detail) const;
    QList<Reference> readReferences() const;

    QString m_path;
    QString m_suffix;
    // Read once, on the first question that needs them.
    mutable QList<Reference> m_references;
    mutable bool m_referencesRead = false;
};
