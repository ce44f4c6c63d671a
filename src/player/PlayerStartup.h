#pragma once

#include <QString>
#include <QStringList>

class CMagazine;

// The player's command-line rules.
class PlayerStartup
{
public:
    // The file to open: with no argument after the program path the bundle's default package,
    // else the first argument ending (in any case) with the project or package extension or
    // "data"; an empty text when none matches.
    static QString fileToOpen(const QStringList& args, const QString& appDir);
    // The editor's preview passes exactly eight arguments after the program path.
    static bool isPreviewMode(const QStringList& args);
    // Writes the preview test user ("flag;id;name;email;phone;provider;token;…") into the
    // magazine; with fewer than seven parts the magazine keeps its values. False then.
    static bool applyTestUser(const QString& list, CMagazine* magazine);

    static constexpr int previewArgumentCount = 9;
};
