#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QString>

// A binary glTF 2 file (".glb"): its JSON and its binary chunk. The 3D view reads glTF only as
// text with its buffers and images in files of their own, so the import unpacks a binary one
// into those files beside each other.
class QUILLORA_CORE_EXPORT CBinaryGltf
{
public:
    explicit CBinaryGltf(const QByteArray& bytes);

    // The header says glTF version 2 and the first chunk is the JSON, all within the bytes.
    bool isValid() const { return m_valid; }
    const QByteArray& json() const { return m_json; }

    // Writes "<base>.gltf" into `folder` with its binary chunk as "<base>.bin" and each picture
    // the chunk holds as "<base>_<n>.<png|jpg>"; the name of the glTF file, or empty (with
    // `error`) when something cannot be written.
    QString unpack(const QString& folder, const QString& base, QString* error) const;

private:
    bool m_valid = false;
    QByteArray m_json;
    QByteArray m_binary;
};
