#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <functional>

class CProject;
class QIODevice;

// Reads the XML of a project model (the form CModelWriter writes) into a project.
class QUILLORA_CORE_EXPORT CModelReader
{
    Q_DECLARE_TR_FUNCTIONS(CModelReader)

public:
    // The newest model format this version reads and writes.
    static constexpr int currentFormat = 17;
    // How deep pages and groups may nest below the project object: far above any real project,
    // and low enough that reading (which recurses once per level) stays within any stack.
    static constexpr int maxNestingDepth = 1000;
    // From this size of its file on, a model's text is read on a thread of its own while the
    // objects are built; below it, a thread would cost more than it spares.
    static constexpr qint64 pipelineFrom = 32 << 10;

    struct Summary
    {
        bool valid = false;      // well-formed, a model, and a format this version reads
        int format = 0;
        bool topBar = false;     // old formats: which bars the project had
        bool bottomBar = false;
        QStringList unknownNames; // property names this version does not know, "Class.name"
        QString error;           // why the model is not valid
        bool damaged = false;    // the file form itself is damaged, truncated or too large
    };

    // Each reads a model file from `file` (the file form or plain XML; a byte array holds one
    // whole) piece by piece as it inflates, to its end: a text that is no model is refused at
    // its first piece, whatever length the file declares. A damaged file form is the error.
    // A large file that is not sequential (a file on disk, a buffer) is read on a thread of its
    // own during the call while the objects are built on the caller's.

    // Checks a model without building anything. `aborted` is polled between pieces, on the
    // thread that reads the text: for a large model not the caller's.
    static Summary scan(QIODevice* file, const std::function<bool()>& aborted = {});
    static Summary scan(const QByteArray& file);
    // Reads only the model's first element: whether it is a model, and its format (valid is
    // false, with the format kept, for a newer one). Cheap at any size.
    static Summary scanHeader(QIODevice* file);
    static Summary scanHeader(const QByteArray& file);
    // Builds the model into `project`, whose magazine is emptied first. False with `error` set
    // when the file is not a readable model; the project is then left empty.
    static bool read(QIODevice* file, CProject* project, QString* error = nullptr);
    static bool read(const QByteArray& file, CProject* project, QString* error = nullptr);

private:
    static Summary readInto(QIODevice* file, CProject* project, const std::function<bool()>& aborted);
};
