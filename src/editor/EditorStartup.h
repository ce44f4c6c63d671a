#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QApplication;
class QCoreApplication;

// The editor's start-up rules that the entry point applies: the dark style sheet, the
// choice of the user-interface language and the project named on the command line.
class EditorStartup
{
public:
    // The application-wide style sheet (21 rules).
    static QString applicationStyleSheet();
    // The editor's dark look on the whole application: the Fusion style, a palette made from
    // #444 and the application style sheet.
    static void applyLook(QApplication* application);

    // English (United States) and Russian (Russia) are kept; every other locale becomes
    // English (United States).
    static QLocale chooseLocale(const QLocale& system);
    // "<appDir>/magazine_<language code>.qm".
    static QString editorTranslationFile(const QString& appDir, const QLocale& locale);
    // "qt_" and the locale's name, looked up in Qt's translations folder.
    static QString qtTranslationName(const QLocale& locale);

    // The first argument after the program path that ends, in any case, with the project
    // file extension; an empty text when there is none. The program path is never examined.
    static QString projectArgument(const QStringList& arguments);
    // Posts that argument, unchanged, to the application as a file-open event. False when
    // the arguments name no project.
    static bool postProjectArgument(QCoreApplication* application, const QStringList& arguments);
};
