#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QStringList>

// Kinds of files the editor imports, found from the file name's suffix. The suffix
// lists are immutable and safe to read from any thread.
class QUILLORA_CORE_EXPORT CDataType
{
    Q_GADGET

public:
    enum DataType : quint32 {
        Unknown = 0,
        Folder = 1,
        Image = 2,
        Video = 4,
        Audio = 8,
        Pdf = 16,
        Text = 32,
        QmlAddon = 64,
        Model3D = 128,
        ChartsData = 256,
        TableData = 512,
        IconFile = 1024,
        StyleMedia = 2048,
        PdfViewerDocument = 2304
    };
    Q_DECLARE_FLAGS(DataTypes, DataType)
    Q_FLAG(DataTypes)

    static const QStringList m_imageFileExtensions;
    static const QStringList m_videoFileExtensions;
    static const QStringList m_audioFileExtensions;
    static const QStringList m_pdfFileExtensions;
    static const QStringList m_textFileExtensions;
    static const QStringList m_qmlFileExtensions;
    static const QStringList m_model3DFileExtensions;
    static const QStringList m_chartsFileExtensions;
    static const QStringList m_tableFileExtensions;
    static const QStringList m_iconFileExtensions;

    // Folder for a directory, else the kind of the lower-cased suffix, else Unknown.
    static CDataType::DataTypes type(const QString& path);
    // Name filters for a file dialog that offers the kinds in `mask` (0: all files).
    static QStringList dataTypeFilter(int mask);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CDataType::DataTypes)
