/*
 * Gives the formats their strings at program start, so static initialisers in other files cannot
 * count on them being set.
 */
#include "MimeType.h"

const QString MimeType::ContentTree = QStringLiteral("application/x-brindle-mosaic-content-tree");
const QString MimeType::ImportContentTree = QStringLiteral("application/x-brindle-mosaic-import-content-tree");
const QString MimeType::ScriptEntries = QStringLiteral("application/x-brindle-mosaic-script-entries");
const QString MimeType::TextPlain = QStringLiteral("text/plain");
