/*
 * Turns the device text into ordered groups for the menu and a map for lookup by name. load()
 * hands the file's bytes to parse(), which makes one pass, adding each kept device to the most
 * recently opened group and to the map. addMenus() later walks the groups alone. A list counts as
 * loaded once parse() has run, even on text with no usable line.
 */
#include "CDeviceList.h"

#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QSet>

CDeviceList CDeviceList::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CDeviceList();
    CDeviceList list = parse(file.readAll());
    file.close();
    return list;
}

CDeviceList CDeviceList::parse(const QByteArray& text)
{
    CDeviceList list;
    list.m_loaded = true;
    QSet<QString> deviceNames;
    int current = -1; // index of the group that takes the next device lines
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray raw = lines.at(i);
        const int nul = raw.indexOf('\0');
        if (nul >= 0)
            raw.truncate(nul);
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
            continue;
        // Empty parts must stay: a group line is recognised by its empty field 1, and dropping it
        // would shift the later fields.
        const QStringList fields = line.split(QLatin1Char('/'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        // "Android/" splits into only 2 fields and is skipped, so even a group line needs four
        // slashes.
        if (fields.size() < minimumFieldCount) {
            qWarning().noquote() << QStringLiteral("Device list line %1 skipped: %2 fields, at least %3 needed")
                                        .arg(i + 1)
                                        .arg(fields.size())
                                        .arg(minimumFieldCount);
            continue;
        }
        const QString& name = fields.at(0);
        if (isGroupLine(fields)) {
            list.m_groups.append(Group{name, {}});
            current = list.m_groups.size() - 1;
            // A group line never replaces an entry already under its name, whereas a device line
            // replaces a group's. A repeated title still opens a new group.
            if (!list.m_table.contains(name))
                list.m_table.insert(name, fields);
            continue;
        }
        if (deviceNames.contains(name)) {
            qWarning().noquote()
                << QStringLiteral("Device list line %1 skipped: the device \"%2\" is already listed").arg(i + 1).arg(name);
            continue;
        }
        if (current < 0) {
            list.m_groups.append(Group{defaultGroupTitle(), {}});
            current = list.m_groups.size() - 1;
        }
        deviceNames.insert(name);
        list.m_table.insert(name, fields);
        list.m_groups[current].devices.append(fields);
    }
    return list;
}

QList<QMenu*> CDeviceList::addMenus(QMenu* menu) const
{
    QList<QMenu*> menus;
    for (const Group& group : m_groups) {
        QMenu* groupMenu = menu->addMenu(group.title);
        groupMenu->setIcon(QIcon(groupIconPath(group.title)));
        for (const QStringList& fields : group.devices)
            groupMenu->addAction(menuLabel(fields));
        menus.append(groupMenu);
    }
    return menus;
}

// value(1) gives an empty string when field 1 is absent, so a single-field list counts as a group
// too.
bool CDeviceList::isGroupLine(const QStringList& fields) { return fields.value(1).isEmpty(); }

QString CDeviceList::menuLabel(const QStringList& fields)
{
    return fields.value(0) + QStringLiteral(" (") + fields.value(3) + QStringLiteral(" x ") + fields.value(4)
           + QStringLiteral(" dp)");
}

QString CDeviceList::groupIconPath(const QString& title)
{
    // Titles match exactly, case included: "ios" would get the Windows icon.
    if (title == QLatin1String("Android"))
        return QStringLiteral(":/resources/designer/device_android.svg");
    if (title == QLatin1String("iOS"))
        return QStringLiteral(":/resources/designer/device_ios.svg");
    if (title == QLatin1String("Mac"))
        return QStringLiteral(":/resources/designer/device_mac.svg");
    return QStringLiteral(":/resources/designer/device_win.svg");
}

QString CDeviceList::defaultGroupTitle() { return tr("Devices"); }
