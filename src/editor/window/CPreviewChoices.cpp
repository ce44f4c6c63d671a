#include "CPreviewChoices.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariantList>
#include <QVariantMap>

namespace {

const char* const settingsKey = "previewChoices";

// One file, one entry, whichever way its path was written.
QString keyOf(const QString& projectFile) { return QFileInfo(projectFile).absoluteFilePath(); }

} // namespace

void CPreviewChoices::remember(const QString& projectFile, const Choice& choice)
{
    if (projectFile.isEmpty())
        return;
    const QString key = keyOf(projectFile);
    QSettings settings;
    QVariantList entries = settings.value(QLatin1String(settingsKey)).toList();
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).toMap().value(QStringLiteral("file")).toString() == key)
            entries.removeAt(i);
    }
    entries.prepend(QVariantMap{{QStringLiteral("file"), key},
                                {QStringLiteral("device"), choice.device},
                                {QStringLiteral("orientation"), choice.orientation}});
    while (entries.size() > kept)
        entries.removeLast();
    settings.setValue(QLatin1String(settingsKey), entries);
}

bool CPreviewChoices::recall(const QString& projectFile, Choice* choice)
{
    if (projectFile.isEmpty())
        return false;
    const QString key = keyOf(projectFile);
    const QVariantList entries = QSettings().value(QLatin1String(settingsKey)).toList();
    for (const QVariant& entry : entries) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("file")).toString() != key)
            continue;
        choice->device = map.value(QStringLiteral("device")).toString();
        choice->orientation = qBound(0, map.value(QStringLiteral("orientation")).toInt(), 1);
        return true;
    }
    return false;
}
