#pragma once

#include "CoreExport.h"

#include <QHash>
#include <QStringList>
#include <QThread>

// Builds the font index (family -> file) of the system, resource and cache fonts in a
// worker thread and copies the bundled resource fonts into the font cache. It never
// touches QFontDatabase: fonts are registered on the GUI thread by the controller.
class QUILLORA_CORE_EXPORT CCacheFonts : public QThread
{
    Q_OBJECT

public:
    explicit CCacheFonts(bool autoDelete = true, QObject* parent = nullptr);
    ~CCacheFonts() override;

    void setSystemFontPath(const QStringList& paths);
    void setResourceFontPath(const QString& path);
    void setCacheFontPath(const QString& path);

    // The index written by the last run; empty until the thread has finished.
    QHash<QString, QString> index() const;

    // Reads the family name from a TrueType/OpenType file ("name" table); empty when unreadable.
    static QString familyOfFontFile(const QString& path);

    static QString indexFileName() { return QStringLiteral("fonts.index.json"); }

    // Interrupts every font cache still running and waits for it: the program calls this on its way
    // out, before the folders the caches write to go away.
    static void interruptAll();

protected:
    void run() override;

private:
    QStringList m_systemPaths;
    QString m_resourcePath;
    QString m_cachePath;
    QHash<QString, QString> m_index;
};
