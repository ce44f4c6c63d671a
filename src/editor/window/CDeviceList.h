#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The preview device list: UTF-8 text, one entry per line, fields separated by "/".
// A group line has an empty field 1 (field 0 is the group title); a device line holds
// name, preview width and height in pixels, width and height in dp, density, system (1 iOS,
// 2 Android, 3 Mac OS X, else Windows), an unused field, and optionally the status-bar
// height and the mockup image.
//
// Lines the format does not allow are skipped with a warning instead of being trusted:
// lines with fewer than five fields (blank lines quietly), and a device line whose name an
// earlier device line already took (the first one is kept). Device lines before any group
// line go into a default group.
class QMenu;

class CDeviceList
{
    Q_DECLARE_TR_FUNCTIONS(CDeviceList)

public:
    struct Group {
        QString title;
        QList<QStringList> devices; // the field lists of the group's device lines, in list order
    };

    static constexpr int minimumFieldCount = 5;

    static QString resourcePath() { return QStringLiteral(":/resources/designer/device.txt"); }

    // Reads the list from a file; a missing or unreadable file gives an empty, unloaded list.
    static CDeviceList load(const QString& path = resourcePath());
    static CDeviceList parse(const QByteArray& text);

    bool isLoaded() const { return m_loaded; }
    const QList<Group>& groups() const { return m_groups; }
    // Field lists by name (field 0) of the kept device lines and of the group lines.
    const QMap<QString, QStringList>& table() const { return m_table; }

    // Adds one submenu per group to the menu, after its entries, titled and iconed by the
    // group, holding an action labelled menuLabel() per device; returns the submenus in order.
    QList<QMenu*> addMenus(QMenu* menu) const;

    static bool isGroupLine(const QStringList& fields);
    // "Name (W x H dp)" from fields 0, 3 and 4.
    static QString menuLabel(const QStringList& fields);
    static QString groupIconPath(const QString& title);
    // Title of the group that takes device lines standing before any group line.
    static QString defaultGroupTitle();

private:
    bool m_loaded = false;
    QList<Group> m_groups;
    QMap<QString, QStringList> m_table;
};
