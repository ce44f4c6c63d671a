#pragma once

#include <QString>

// The drag-and-drop formats of the content trees and the script table.
class MimeType
{
public:
    static const QString ContentTree;
    static const QString ImportContentTree;
    static const QString ScriptEntries;
    static const QString TextPlain;
};
