/*
 * Sorts files into kinds by suffix and builds the name filters of file dialogs from the same
 * table. Each row of kDataKinds joins a kind's flag with its suffix list and title: type() looks
 * for the row whose list holds the suffix, and dataTypeFilter() takes the rows whose flag is in
 * the mask. A new kind needs its flag, its list and a row here to work in both.
 */
#include "CDataType.h"

#include <QCoreApplication>
#include <QFileInfo>

// Suffixes in these lists are written in lower case and without a dot: type() lower-cases the
// file's suffix before comparing, and patterns() adds the "*." itself. No suffix stands in two
// lists, so the order of the kinds does not affect type().
const QStringList CDataType::m_imageFileExtensions = {
    QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"),
    QStringLiteral("webp"), QStringLiteral("svg"), QStringLiteral("tif"), QStringLiteral("tiff")};
const QStringList CDataType::m_videoFileExtensions = {QStringLiteral("mp4"), QStringLiteral("mov"),
                                                      QStringLiteral("m4v"), QStringLiteral("avi"),
                                                      QStringLiteral("mkv"), QStringLiteral("webm")};
// What the media back end plays with the GStreamer plugins scripts/setup-deps.sh installs (base,
// good, bad): a sound under any other name is refused at the import rather than kept silent. AIFF
// is left out under either name: on a busy machine its player stayed loading now and then (".aif"
// three runs of the suite in seven, ".aiff" later too), where the same samples in WAV or AU played.
const QStringList CDataType::m_audioFileExtensions = {
    QStringLiteral("mp3"), QStringLiteral("wav"),  QStringLiteral("m4a"), QStringLiteral("aac"),
    QStringLiteral("ogg"), QStringLiteral("oga"),  QStringLiteral("opus"), QStringLiteral("flac"),
    QStringLiteral("wv"),  QStringLiteral("mka"), QStringLiteral("spx"),
    QStringLiteral("au")};
const QStringList CDataType::m_pdfFileExtensions = {QStringLiteral("pdf"), QStringLiteral("xps")};
const QStringList CDataType::m_textFileExtensions = {QStringLiteral("txt"), QStringLiteral("html"),
                                                     QStringLiteral("htm"), QStringLiteral("md"),
                                                     QStringLiteral("rtf")};
const QStringList CDataType::m_qmlFileExtensions = {QStringLiteral("qml")};
const QStringList CDataType::m_model3DFileExtensions = {
    QStringLiteral("obj"), QStringLiteral("dae"), QStringLiteral("fbx"), QStringLiteral("3ds"),
    QStringLiteral("stl"), QStringLiteral("gltf"), QStringLiteral("glb")};
const QStringList CDataType::m_chartsFileExtensions = {QStringLiteral("csv"), QStringLiteral("json")};
const QStringList CDataType::m_tableFileExtensions = {QStringLiteral("sqlite")};
const QStringList CDataType::m_iconFileExtensions = {QStringLiteral("icns")};

namespace {

struct Kind
{
    CDataType::DataType type;
    // Points to the static list instead of copying it, so the table and the public lists cannot
    // drift apart.
    const QStringList* suffixes;
    // Kept untranslated, as QT_TRANSLATE_NOOP only marks the text for the translation tools.
    // dataTypeFilter() translates it on use, under the same context "CDataType", so a change of
    // language needs no new table.
    const char* title;
};

// The order of the rows is the order of the lines in the dialog. Folder and StyleMedia have no
// row, since type() and dataTypeFilter() treat them separately.
const Kind kDataKinds[] = {
    {CDataType::Image, &CDataType::m_imageFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Images")},
    {CDataType::Video, &CDataType::m_videoFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Video files")},
    {CDataType::Audio, &CDataType::m_audioFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Audio files")},
    {CDataType::Pdf, &CDataType::m_pdfFileExtensions, QT_TRANSLATE_NOOP("CDataType", "PDF documents")},
    {CDataType::Text, &CDataType::m_textFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Text files")},
    {CDataType::QmlAddon, &CDataType::m_qmlFileExtensions, QT_TRANSLATE_NOOP("CDataType", "QML add-ons")},
    {CDataType::Model3D, &CDataType::m_model3DFileExtensions, QT_TRANSLATE_NOOP("CDataType", "3D models")},
    {CDataType::ChartsData, &CDataType::m_chartsFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Chart data")},
    {CDataType::TableData, &CDataType::m_tableFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Databases")},
    {CDataType::IconFile, &CDataType::m_iconFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Icon files")},
};

// The suffixes "csv" and "json" become "*.csv *.json", the form Qt expects between the brackets of
// a name filter.
QString patterns(const QStringList& suffixes)
{
    QStringList list;
    for (const QString& suffix : suffixes)
        list.append(QStringLiteral("*.") + suffix);
    return list.join(QLatin1Char(' '));
}

QString filterLine(const QString& title, const QStringList& suffixes)
{
    // Passing both texts to one arg() call fills the places in a single pass, so a "%1" or "%2"
    // inside a translated title is not replaced.
    return QStringLiteral("%1 (%2)").arg(title, patterns(suffixes));
}

} // namespace

CDataType::DataTypes CDataType::type(const QString& path)
{
    const QFileInfo info(path);
    // Asked of the disk before the suffix is looked at, so a folder named "photos.png" is a Folder
    // and not an Image. A path that does not exist goes on to be judged by its name alone.
    if (info.isDir())
        return Folder;
    // Only the part after the last dot counts: "Trip.2.JPG" gives "jpg" and so Image.
    const QString suffix = info.suffix().toLower();
    if (suffix.isEmpty())
        return Unknown;
    for (const Kind& kind : kDataKinds) {
        if (kind.suffixes->contains(suffix))
            return kind.type;
    }
    return Unknown;
}

QStringList CDataType::dataTypeFilter(int mask)
{
    const QString allFiles = QCoreApplication::translate("CDataType", "All files (*)");
    // A mask without kinds would leave nothing to list, so only the line for all files is offered.
    if (mask == 0)
        return {allFiles};
    QStringList filters;
    QStringList combined;
    if (mask & StyleMedia) {
        // Style media: images (animated gifs included) and video.
        combined = m_imageFileExtensions + m_videoFileExtensions;
        filters.append(filterLine(QCoreApplication::translate("CDataType", "Images and video"), combined));
    }
    for (const Kind& kind : kDataKinds) {
        if (mask & kind.type)
            filters.append(filterLine(QCoreApplication::translate("CDataType", kind.title), *kind.suffixes));
    }
    // One kind needs no summary line, and with StyleMedia the images and videos already share one.
    // A mask of 6 (Image and Video) gives "All supported files", "Images", "Video files" and "All
    // files (*)", in this order; a mask of 2 gives just "Images" and "All files (*)".
    if (filters.size() > 1 && !(mask & StyleMedia)) {
        for (const Kind& kind : kDataKinds) {
            if (mask & kind.type)
                combined += *kind.suffixes;
        }
        // Put in front because a Qt file dialog starts with its first filter.
        filters.prepend(filterLine(QCoreApplication::translate("CDataType", "All supported files"), combined));
    }
    filters.append(allFiles);
    return filters;
}
