#pragma once

#include <QByteArray>
#include <QString>

class QuaZip;

// What the unpacker needs of a package's current member, read from its central directory: the
// name, the size and whether it is a symbolic link. QuaZip::getCurrentFileInfo gives these too,
// but also turns the member's time into a local date, and each such turn looks the time zone up
// on the file system: one system call per member, twice per member when a package is listed and
// then unpacked, on packages of up to 100,000 members. Reused from member to member.
class CPackageMemberInfo
{
public:
    // False when the directory entry cannot be read.
    bool read(QuaZip* zip);

    QString name;
    quint64 uncompressedSize = 0;
    bool isSymbolicLink = false;

private:
    QByteArray m_name;
};
