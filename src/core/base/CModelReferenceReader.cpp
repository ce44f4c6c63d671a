#include "CModelReferenceReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

void append(QStringList* names, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty() && !names->contains(trimmed))
        names->append(trimmed);
}

// An address as a glTF or Collada file writes it: percent-encoded, perhaps a "file:" address.
QString decodedAddress(const QString& address)
{
    if (address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QString local = QUrl(address).toLocalFile();
        if (!local.isEmpty())
            return local;
    }
    return QUrl::fromPercentEncoding(address.toUtf8());
}

// The lines of a text file, whatever ends them.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text.split('\n');
}

bool isNumber(const QByteArray& token)
{
    bool ok = false;
    token.toDouble(&ok);
    return ok;
}

// The picture a material line names after its options ("-bm 0.5 -clamp on wood.png"): the
// options' values are numbers, "on" or "off", or one word after -imfchan and -type.
QString mtlPictureName(const QByteArray& rest)
{
    int at = 0;
    const auto nextToken = [&rest](int from, int* start) {
        while (from < rest.size() && (rest.at(from) == ' ' || rest.at(from) == '\t'))
            ++from;
        *start = from;
        int end = from;
        while (end < rest.size() && rest.at(end) != ' ' && rest.at(end) != '\t')
            ++end;
        return rest.mid(from, end - from);
    };
    while (true) {
        int start = 0;
        const QByteArray token = nextToken(at, &start);
        if (!token.startsWith('-') || isNumber(token))
            return QString::fromUtf8(rest.mid(start));
        at = start + token.size();
        if (token == "-imfchan" || token == "-type") {
            nextToken(at, &start);
            at = start + nextToken(at, &start).size();
            continue;
        }
        while (true) {
            const QByteArray value = nextToken(at, &start);
            if (value.isEmpty() || !(isNumber(value) || value == "on" || value == "off"))
                break;
            at = start + value.size();
        }
    }
}

} // namespace

QStringList CModelReferenceReader::names(const QString& suffix, const QByteArray& bytes)
{
    if (suffix == QLatin1String("gltf"))
        return gltfNames(bytes);
    if (suffix == QLatin1String("obj"))
        return objNames(bytes);
    if (suffix == QLatin1String("mtl"))
        return mtlNames(bytes);
    if (suffix == QLatin1String("dae"))
        return colladaNames(bytes);
    if (suffix == QLatin1String("ply"))
        return plyNames(bytes);
    if (suffix == QLatin1String("3ds") || suffix == QLatin1String("fbx"))
        return pictureNamesIn(bytes);
    return {};
}

// Buffers, images and, in version 1, shaders; leaving out those the file holds itself ("data:").
QStringList CModelReferenceReader::gltfNames(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    QStringList names;
    for (const char* key : {"buffers", "images", "shaders"}) {
        const QJsonValue value = root.value(QLatin1String(key));
        // Version 1 keeps these as objects by id, version 2 as arrays.
        QList<QJsonValue> entries;
        if (value.isArray()) {
            const QJsonArray list = value.toArray();
            for (const QJsonValue& entry : list)
                entries << entry;
        } else {
            const QJsonObject byId = value.toObject();
            for (auto it = byId.constBegin(); it != byId.constEnd(); ++it)
                entries << it.value();
        }
        for (const QJsonValue& entry : qAsConst(entries)) {
            const QString uri = entry.toObject().value(QStringLiteral("uri")).toString();
            if (!uri.isEmpty() && !uri.startsWith(QLatin1String("data:")))
                append(&names, decodedAddress(uri));
        }
    }
    return names;
}

QStringList CModelReferenceReader::objNames(const QByteArray& bytes)
{
    QStringList names;
    const QList<QByteArray> lines = linesOf(bytes);
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("mtllib ") || trimmed.startsWith("mtllib\t"))
            append(&names, QString::fromUtf8(trimmed.mid(7)));
    }
    return names;
}

QStringList CModelReferenceReader::mtlNames(const QByteArray& bytes)
{
    static const QList<QByteArray> pictureKeys{"bump", "disp", "decal", "refl", "norm"};
    QStringList names;
    const QList<QByteArray> lines = linesOf(bytes);
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        int space = 0;
        while (space < trimmed.size() && trimmed.at(space) != ' ' && trimmed.at(space) != '\t')
            ++space;
        const QByteArray key = trimmed.left(space).toLower();
        if (key.startsWith("map_") || pictureKeys.contains(key))
            append(&names, mtlPictureName(trimmed.mid(space)));
    }
    return names;
}

// The file of every <image>: its <init_from> in version 1.4, the <ref> inside it in 1.5. An
// <init_from> elsewhere names an image by its id, not a file.
QStringList CModelReferenceReader::colladaNames(const QByteArray& bytes)
{
    QStringList names;
    QXmlStreamReader xml(bytes);
    QStringList open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString element = xml.name().toString();
            const QString parent = open.value(open.size() - 1);
            const bool fileName = (element == QLatin1String("init_from") && parent == QLatin1String("image"))
                                  || (element == QLatin1String("ref") && parent == QLatin1String("init_from")
                                      && open.value(open.size() - 2) == QLatin1String("image"));
            if (fileName) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                if (!text.isEmpty() && !text.startsWith(QLatin1String("data:")))
                    append(&names, decodedAddress(text));
                continue;
            }
            open.append(element);
        } else if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
            open.removeLast();
        }
    }
    return names;
}

QStringList CModelReferenceReader::plyNames(const QByteArray& bytes)
{
    QStringList names;
    const int end = bytes.indexOf("end_header");
    const QList<QByteArray> lines = linesOf(bytes.left(end < 0 ? 0 : end));
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 3 && words.at(0) == "comment" && words.at(1).toLower() == "texturefile")
            append(&names, QString::fromUtf8(line.simplified().mid(words.at(0).size() + words.at(1).size() + 2)));
    }
    return names;
}

// A binary format keeps its texture names as strings among other bytes: a run of printable
// characters that ends in a picture's suffix is taken for one (FBX, written in text, quotes
// them).
QStringList CModelReferenceReader::pictureNamesIn(const QByteArray& bytes)
{
    static const QRegularExpression picture(
        QStringLiteral("([^\\x00-\\x1f\"\\x7f]{1,1024}?\\.(?:png|jpe?g|bmp|tga|dds|tiff?|gif|psd|hdr|ktx|webp))"
                       "(?=[\\x00-\\x1f\"\\x7f]|$)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    // Every byte, NULs included: the QByteArray overload stops at the first.
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    QRegularExpressionMatchIterator it = picture.globalMatch(text);
    while (it.hasNext() && names.size() < 4096) {
        const QString match = it.next().captured(1);
        // A name in FBX text follows its key ("RelativeFilename: ").
        const int colon = match.lastIndexOf(QLatin1String(": "));
        append(&names, QString::fromUtf8((colon < 0 ? match : match.mid(colon + 2)).toLatin1()));
    }
    return names;
}
