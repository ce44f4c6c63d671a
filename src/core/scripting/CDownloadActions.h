#pragma once

#include <QCoreApplication>

class CProject;
class CDownloadManager;

// The project's download actions: files fetched by scripts land in CAppPaths::downloadsPath()
// under a safe base name, are found and removed there by base name, and are never opened or
// run by themselves. Addresses and redirects obey CNetworkRules.
class CDownloadActions
{
    Q_DECLARE_TR_FUNCTIONS(CDownloadActions)

public:
    static void registerHandlers();

    // The script downloads of a project (made on first use, living with its script engine).
    static CDownloadManager* managerOf(CProject* project);

    // The path of a downloaded file named by its base name or by its path (as `downloadedFile`
    // gives it); empty for anything outside the downloads folder or not a file there.
    static QString downloadedFile(const QString& nameOrPath);
};
