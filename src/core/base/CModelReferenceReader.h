#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The names of other files that a model file's bytes hold, in each format's own way and decoded
// as that format asks (a glTF or Collada address is percent-encoded): glTF buffers, images and
// shaders, OBJ material libraries, the pictures of an OBJ material library, Collada images,
// a PLY file's texture comment, and for the binary formats (3DS, FBX) every picture name the
// file holds. Names are returned as written, in order, without repeats; finding them on disk is
// CModelFile's.
class QUILLORA_CORE_EXPORT CModelReferenceReader
{
public:
    // `suffix` in lower case: "gltf", "obj", "mtl", "dae", "ply", "3ds", "fbx"; a binary glTF file
    // is read through its JSON with "gltf". Other suffixes name nothing.
    static QStringList names(const QString& suffix, const QByteArray& bytes);

private:
    static QStringList gltfNames(const QByteArray& json);
    static QStringList objNames(const QByteArray& bytes);
    static QStringList mtlNames(const QByteArray& bytes);
    static QStringList colladaNames(const QByteArray& bytes);
    static QStringList plyNames(const QByteArray& bytes);
    static QStringList pictureNamesIn(const QByteArray& bytes);
};
