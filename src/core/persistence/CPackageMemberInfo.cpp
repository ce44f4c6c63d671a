#include "CPackageMemberInfo.h"

#include <QTextCodec>
#include <quazip.h>
#include <quazipfileinfo.h>
#include <unzip.h>

bool CPackageMemberInfo::read(QuaZip* zip)
{
    if (m_name.isEmpty())
        m_name.resize(0xffff); // the longest name a directory entry can hold
    unz_file_info64 entry;
    if (unzGetCurrentFileInfo64(zip->getUnzFile(), &entry, m_name.data(), uLong(m_name.size()), nullptr, 0,
                                nullptr, 0) != UNZ_OK)
        return false;
    const QByteArray raw =
        QByteArray::fromRawData(m_name.constData(), int(qMin<uLong>(entry.size_filename, 0xffff)));
    // Decoded as QuaZip decodes it: UTF-8 when the entry says so, else the archive's codec.
    name =
        (entry.flag & UNZ_ENCODING_UTF8) ? QString::fromUtf8(raw) : zip->getFileNameCodec()->toUnicode(raw);
    uncompressedSize = entry.uncompressed_size;
    // QuaZip's own rule for links, which reads the Unix mode in the external attributes.
    QuaZipFileInfo64 kind;
    kind.externalAttr = quint32(entry.external_fa);
    isSymbolicLink = kind.isSymbolicLink();
    return true;
}
