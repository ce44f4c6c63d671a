#pragma once

#include "CoreExport.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// The record of one project database (reached as CSqlActionsProcessor::DatabaseInfo). The
// first sixteen fields are those the import wizard fills, in its order; `tables` stays last.
struct QUILLORA_CORE_EXPORT CDatabaseInfo
{
    QString name;            // display name
    QString cachedFile;      // SQLite file name in the databases folder; what blocks refer to
    QString sourcePath;      // local file, folder or temporary raw-text file
    bool sourceChoiceFlag = false;
    bool recursive = false;  // folder source: with subfolders
    bool writeBack = false;  // realtime database write-back
    bool keyValuePair = false; // JSON key-value mode
    QString sourceUrl;       // remote source
    QString savedImages;     // cached image names joined by "\n"
    QString xmlTag;
    QString csvDelimiter;
    QString jsonRootElement;
    QString csvTextQualifier;
    QString decimalSeparator; // ".", "," or ""
    QString numericFields;    // names joined by ","
    bool fieldNamesOnFirstLine = false;
    bool local = false;             // the player keeps a per-user writable copy
    bool downloadOnStartup = false; // the player refreshes it from the source at start
    bool translation = false;       // a translation table
    QString hash;                   // content hash after the last author change
    bool sourceIsFolder = false;    // the source path is a folder
    QStringList tables;

    bool operator==(const CDatabaseInfo& other) const;
    bool operator!=(const CDatabaseInfo& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(CDatabaseInfo)
