#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QStringList>

class CProject;

// Reads the XML of a project model (the form CModelWriter writes) into a project.
class QUILLORA_CORE_EXPORT CModelReader
{
public:
    // The newest model format this version reads and writes.
    static constexpr int currentFormat = 17;
    // How deep pages and groups may nest below the project object: far above any real project,
    // and low enough that reading (which recurses once per level) stays within any stack.
    static constexpr int maxNestingDepth = 1000;

    struct Summary
    {
        bool valid = false;      // well-formed, a model, and a format this version reads
        int format = 0;
        bool topBar = false;     // old formats: which bars the project had
        bool bottomBar = false;
        QStringList unknownNames; // property names this version does not know, "Class.name"
        QString error;           // why the model is not valid
    };

    // Checks a model without building anything.
    static Summary scan(const QByteArray& xml);
    // Reads only the model's first element: whether it is a model, and its format (valid is
    // false, with the format kept, for a newer one). Cheap at any size.
    static Summary scanHeader(const QByteArray& xml);
    // Builds the model into `project`, whose magazine is emptied first. False with `error` set
    // when the XML is not a readable model; the project is then left empty.
    static bool read(const QByteArray& xml, CProject* project, QString* error = nullptr);

private:
    static Summary readInto(const QByteArray& xml, CProject* project);
};
