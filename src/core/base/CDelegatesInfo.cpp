/*
 * Translates widget kind numbers to names and back through one array, with the QML add-on and
 * "none" handled apart because their numbers lie outside it.
 */
#include "CDelegatesInfo.h"

#include <QStringList>

namespace {

// The position is the kind's number, from "article" = 0 to "purchase" = 26, so inserting or
// reordering names changes the meaning of stored ones.
const char* const kNames[] = {"article", "gallery", "audio", "web", "youtube", "map", "video",
                              "animation", "camera", "pdf", "diorama", "model3d", "charts", "table",
                              "controls", "calendar", "record", "component", "pdfviewer", "httprequest",
                              "string", "number", "boolean", "date", "array", "timer", "purchase"};
constexpr int kDelegateKinds = int(sizeof(kNames) / sizeof(kNames[0]));

} // namespace

QString CDelegatesInfo::typeToString(int type)
{
    if (type >= 0 && type < kDelegateKinds)
        return QString::fromLatin1(kNames[type]);
    if (type == QmlAddonType)
        return QStringLiteral("qml");
    if (type == NoneType)
        return QStringLiteral("none");
    // Number 27 lies between the array and QmlAddonType and ends here, like negative numbers.
    return QString();
}

int CDelegatesInfo::stringToType(const QString& name)
{
    for (int i = 0; i < kDelegateKinds; ++i) {
        // The comparison is case-sensitive: "Map" gives -1, "map" gives 5.
        if (name == QLatin1String(kNames[i]))
            return i;
    }
    if (name == QLatin1String("qml"))
        return QmlAddonType;
    if (name == QLatin1String("none"))
        return NoneType;
    return -1;
}
