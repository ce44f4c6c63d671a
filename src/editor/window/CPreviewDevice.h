#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The device the live view emulates and the size it previews: a device of the preview device
// list by name, or "Default ratio", the project's own size. No widgets: the window shows the
// choice in its menus and buttons.
class CPreviewDevice
{
public:
    static QString defaultName() { return QStringLiteral("Default ratio"); }
    // A menu entry reads "Name (W x H dp)": the device's name is the text before the first "(".
    static QString nameOf(const QString& text);

    // The device list by name (CDeviceList::table).
    const QMap<QString, QStringList>& list() const { return m_list; }
    void setList(const QMap<QString, QStringList>& list) { m_list = list; }
    // The list line of the device that a menu text (or a bare name) names, when it can be
    // emulated: a device line with the fields up to the system. Empty for anything else.
    QStringList emulatedFields(const QString& text) const;

    QString name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setName(const QString& name) { m_name = name; }
    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }
    // Stands the preview size for the orientation `position` (the orientation group's checked
    // index: 0 portrait, 1 landscape). A project that turns with the device keeps its own shape
    // and the scene rotates instead when the position is not the project's; true when it does.
    bool orient(int projectWidth, int projectHeight, bool turnsWithDevice, int position);

private:
    QMap<QString, QStringList> m_list;
    QString m_name = defaultName();
    int m_width = 1920;
    int m_height = 1080;
};
