/*
 * Runs CModelFile and CBinaryGltf over models written to temporary folders and over installed
 * sample models, and compares what they report with expected lists. For the references test, each
 * data row gives a model and its neighbours as short text entries; lay() turns them into files and
 * links in a numbered folder, and the test then asks CModelFile for its verdict, its companions
 * and its missing names. gltf() builds the JSON of the text form for those rows. glb() packs a
 * binary container in memory, whose image range the last test varies before unpacking it into a
 * folder of its own.
 */
#include "CBinaryGltf.h"
#include "CModelFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// A model's references as authors' folders hold them: names written as the format asks, files in
// folders beside or under the model, a crowded Downloads folder, links, names that climb out of the
// folder, another machine's paths. Whatever is accepted comes with its files; whatever is not
// brought is named.
class TestModelFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Raised before use, so the rows get folders "1", "2" and so on under m_root, and no row finds
    // files that an earlier one laid.
    int m_case = 0;

    // Writes each "path=content" (or "path->target", a symbolic link) under `folder`.
    static bool lay(const QString& folder, const QStringList& files)
    {
        for (const QString& file : files) {
            const int equal = file.indexOf(QLatin1Char('='));
            // An arrow counts only when it comes before any equals sign, so content may hold one:
            // "a.txt=x->y" has the equals sign at 5 and the arrow at 7, and stays a file.
            // "m/box.bin->outside.bin" has no equals sign and becomes a link named "m/box.bin".
            int link = file.indexOf(QLatin1String("->"));
            if (equal >= 0 && link > equal)
                link = -1;
            const QString name = file.left(link >= 0 ? link : equal);
            const QString path = folder + QLatin1Char('/') + name;
            // Neither opening a file nor making a link creates the folders above it, so they have
            // to exist first for both kinds of entry.
            if (!QDir().mkpath(QFileInfo(path).absolutePath()))
                return false;
            if (link >= 0) {
                // The target is taken from the row's folder, not from where the link lies:
                // "m/data->elsewhere" points at "elsewhere" beside "m". A relative target would be
                // resolved from inside "m" instead.
                if (!QFile::link(QDir(folder).absoluteFilePath(file.mid(link + 2)), path))
                    return false;
                continue;
            }
            QFile out(path);
            // Only a negative count is a failure: an entry with nothing after its equals sign
            // writes 0 bytes and leaves an empty file.
            if (!out.open(QIODevice::WriteOnly) || out.write(file.mid(equal + 1).toUtf8()) < 0)
                return false;
        }
        return true;
    }

    // Names ending in ".bin" become buffers and the others images, each in the order given. The
    // names go in as they stand, so a row decides itself whether one is percent-encoded.
    static QString gltf(const QStringList& uris)
    {
        QJsonArray buffers;
        QJsonArray images;
        for (const QString& uri : uris) {
            QJsonObject entry{{QStringLiteral("uri"), uri}};
            if (uri.endsWith(QLatin1String(".bin"))) {
                // Matches the four bytes "bbbb" that the rows lay as a buffer's content.
                entry.insert(QStringLiteral("byteLength"), 4);
                buffers.append(entry);
            } else {
                images.append(entry);
            }
        }
        const QJsonObject root{{QStringLiteral("asset"), QJsonObject{{QStringLiteral("version"), "2.0"}}},
                               {QStringLiteral("buffers"), buffers},
                               {QStringLiteral("images"), images}};
        return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
    }

    // A binary glTF file whose one image lies in the binary chunk at `offset` for `length` bytes,
    // as the JSON writes them.
    static QByteArray glb(const QString& offset, const QString& length, const QByteArray& binary)
    {
        // Offset and length are put in as text, so that a row can write numbers no integer
        // parameter could carry, such as 1e300 or 7.5. The buffer's own length is that of the data
        // before padding.
        QByteArray json = QStringLiteral("{\"asset\":{\"version\":\"2.0\"},\"buffers\":[{\"byteLength\":%1}],"
                                         "\"bufferViews\":[{\"buffer\":0,\"byteOffset\":%2,\"byteLength\":%3}],"
                                         "\"images\":[{\"bufferView\":0,\"mimeType\":\"image/png\"}]}")
                              .arg(binary.size())
                              .arg(offset, length)
                              .toUtf8();
        // Chunks of the container are aligned to four bytes. The JSON is filled up with blanks,
        // which leave it valid JSON; the binary chunk is filled with zeros.
        while (json.size() % 4)
            json.append(' ');
        QByteArray chunk = binary;
        while (chunk.size() % 4)
            chunk.append('\0');
        const auto word = [](quint32 value) {
            QByteArray bytes(4, '\0');
            qToLittleEndian(value, bytes.data());
            return bytes;
        };
        // 12 bytes of file header, then 8 bytes of length and type before each of the two chunks.
        // The chunk sizes are the padded ones, so this has to come after both loops.
        const quint32 total = quint32(12 + 8 + json.size() + 8 + chunk.size());
        return word(0x46546c67) + word(2) + word(total) + word(quint32(json.size())) + word(0x4e4f534a) + json
               + word(quint32(chunk.size())) + word(0x004e4942) + chunk;
    }

private slots:
    // The lists in "brought" and "missing" are compared whole, so their order counts as well as
    // their names. They are checked for refused models too.
    void referencesOneReadingForAcceptAndCopy_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("brought");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<bool>("accepted");

        const QString obj = QStringLiteral("mtllib box.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n");
        // The picture's name follows two options and holds a blank itself: the options have to be
        // skipped without cutting "Wood Grain.png" at its blank.
        const QString mtl = QStringLiteral("newmtl m\nKd 1 1 1\nmap_Kd -bm 0.5 -clamp on Wood Grain.png\n");

        QTest::newRow("a glTF picture written as its format asks, Base%20Color.png")
            << "m/m.gltf=" + gltf({"m.bin", "Base%20Color.png"})
            << QStringList{"m/m.bin=bbbb", "m/Base Color.png=p"} << QStringList{"m.bin", "Base Color.png"}
            << QStringList() << true;
        QTest::newRow("a glTF buffer two folders down")
            << "m/m.gltf=" + gltf({"data/buffers/box.bin"}) << QStringList{"m/data/buffers/box.bin=bbbb"}
            << QStringList{"data/buffers/box.bin"} << QStringList() << true;
        QTest::newRow("a glTF buffer in a sibling folder is not the model's: refused, named")
            << "m/m.gltf=" + gltf({"../shared/box.bin"}) << QStringList{"shared/box.bin=bbbb"} << QStringList()
            << QStringList{"../shared/box.bin"} << false;
        // From "m", the path enters "data", climbs back and then once more, ending at "secret.bin"
        // beside "m". It does not begin with "..", so looking at its start alone would not show
        // that it leaves the folder.
        QTest::newRow("a glTF buffer climbing out through an inner folder")
            << "m/m.gltf=" + gltf({"data/../../secret.bin"}) << QStringList{"secret.bin=bbbb"} << QStringList()
            << QStringList{"data/../../secret.bin"} << false;
        // The one refused row with nothing missing: the file is found by its last name and listed,
        // yet the model is refused. With no missing name to compare, the test leaves the detail
        // text unchecked here.
        QTest::newRow("a glTF buffer named by another machine's path: its copy would not find it")
            << "m/m.gltf=" + gltf({"D:/models/box.bin"}) << QStringList{"m/box.bin=bbbb"} << QStringList{"box.bin"}
            << QStringList() << false;
        QTest::newRow("a glTF buffer that is a link to a file outside")
            << "m/m.gltf=" + gltf({"box.bin"}) << QStringList{"outside.bin=bbbb", "m/box.bin->outside.bin"}
            << QStringList() << QStringList{"box.bin"} << false;
        QTest::newRow("a glTF buffer inside a linked folder")
            << "m/m.gltf=" + gltf({"data/box.bin"}) << QStringList{"elsewhere/box.bin=bbbb", "m/data->elsewhere"}
            << QStringList() << QStringList{"data/box.bin"} << false;

        // The model is in this list as well as in its own column, so it is written twice with the
        // same content. With its library, its picture and 2,100 fillers the folder holds 2,103
        // entries.
        QStringList crowd{"m/box.obj=" + obj, "m/box.mtl=" + mtl, "m/Wood Grain.png=p"};
        for (int i = 0; i < 2100; ++i)
            crowd << QStringLiteral("m/download-%1.txt=x").arg(i);
        QTest::newRow("an OBJ in a Downloads folder of more than 2,000 entries")
            << "m/box.obj=" + obj << crowd << QStringList{"box.mtl", "Wood Grain.png"} << QStringList() << true;
        // The companion carries the name the material library asks for, not the spelling on disk.
        QTest::newRow("an OBJ whose picture is named in other cases")
            << "m/box.obj=" + obj << QStringList{"m/box.mtl=" + mtl, "m/wood grain.PNG=p"}
            << QStringList{"box.mtl", "Wood Grain.png"} << QStringList() << true;
        // The text is copied first because replace() changes the string it is called on. The
        // library's own picture is not expected among the missing names, only the library.
        QTest::newRow("an OBJ whose material library is outside its folder: taken, named")
            << "m/box.obj=" + QString(obj).replace("mtllib box.mtl", "mtllib ../box.mtl")
            << QStringList{"box.mtl=" + mtl} << QStringList() << QStringList{"../box.mtl"} << true;
        // The surface's init_from holds the image's id "i", not a file name, so only the decoded
        // path from the image library is expected as missing.
        QTest::newRow("a Collada texture that is missing: taken, named")
            << "m/duck.dae=<?xml version=\"1.0\"?><COLLADA><library_images><image id=\"i\"><init_from>"
               "textures/duck%20CM.tga</init_from></image></library_images><library_effects><effect id=\"e\">"
               "<profile_COMMON><newparam sid=\"s\"><surface type=\"2D\"><init_from>i</init_from></surface>"
               "</newparam></profile_COMMON></effect></library_effects></COLLADA>"
            << QStringList() << QStringList() << QStringList{"textures/duck CM.tga"} << true;
        // Both entries name the same picture by different paths; it is expected once, under its
        // bare file name.
        QTest::newRow("an FBX naming another machine's path, its picture beside it")
            << "m/tree.fbx=; FBX 7.4.0 project file\nFBXHeaderExtension: {\n}\nTexture: {\n"
               "\tFileName: \"D:/projects/trees/drkwood2.jpg\"\n\tRelativeFilename: \"..\\trees\\drkwood2.jpg\"\n}\n"
            << QStringList{"m/drkwood2.jpg=p"} << QStringList{"drkwood2.jpg"} << QStringList() << true;
        QTest::newRow("an FBX naming another machine's path, its picture nowhere: taken, named")
            << "m/tree.fbx=; FBX 7.4.0 project file\nFBXHeaderExtension: {\n}\nTexture: {\n"
               "\tFileName: \"D:/projects/trees/drkwood2.jpg\"\n}\n"
            << QStringList() << QStringList() << QStringList{"D:/projects/trees/drkwood2.jpg"} << true;
    }

    void referencesOneReadingForAcceptAndCopy()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, files);
        QFETCH(QStringList, brought);
        QFETCH(QStringList, missing);
        QFETCH(bool, accepted);

        const QString folder = m_root.filePath(QString::number(++m_case));
        QVERIFY(lay(folder, QStringList{model} + files));
        // The first equals sign ends the path; later ones, as in the Collada row's XML, belong to
        // the content.
        const QString path = folder + QLatin1Char('/') + model.left(model.indexOf(QLatin1Char('=')));
        const CModelFile file(path);
        QString detail;
        const char* problem = file.problem(&detail);
        QCOMPARE(problem == nullptr, accepted);
        if (!accepted && !missing.isEmpty())
            QCOMPARE(detail, missing.value(0));
        QStringList names;
        const QList<CModelFile::Companion> companions = file.companions();
        for (const CModelFile::Companion& companion : companions) {
            names << companion.name;
            QVERIFY2(!QFileInfo(companion.source).isSymLink(), qPrintable(companion.source));
            // isSymLink() looks only at the last part of a path, so the resolved path is compared
            // too, which shows a linked folder on the way. The folder is resolved as well, since
            // the temporary directory may itself lie behind a link. The closing slash keeps a
            // neighbour such as "m2" from passing, and a source that does not exist resolves to an
            // empty path and fails.
            QVERIFY2(QFileInfo(companion.source).canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath()
                                                                               + QStringLiteral("/m/")),
                     qPrintable(companion.source));
        }
        QCOMPARE(names, brought);
        QCOMPARE(file.missing(), missing);
    }

    // The public test set's models as they come.
    void publicModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("brought");
        QTest::newRow("OBJ spider, pictures written .\\name.jpg")
            << "OBJ/spider.obj"
            << QStringList{"spider.mtl", "wal67ar_small.jpg", "wal69ar_small.jpg", "SpiderTex.jpg", "drkwood2.jpg",
                           "engineflare1.jpg"};
        QTest::newRow("Collada duck") << "Collada/duck.dae" << QStringList{"duckCM.tga"};
        QTest::newRow("3DS naming TEST.PNG for test.png") << "3DS/cube_with_diffuse_texture.3DS" << QStringList{"TEST.PNG"};
        QTest::newRow("glTF box") << "glTF2/BoxTextured-glTF/BoxTextured.gltf"
                                  << QStringList{"BoxTextured0.bin", "CesiumLogoFlat.png"};
    }

    void publicModels()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, brought);
        const QString path = QStringLiteral("/usr/share/assimp/models/") + model;
        if (!QFileInfo::exists(path))
            QSKIP("the 3D import library's test models are not installed");
        const CModelFile file(path);
        QVERIFY(!file.problem(nullptr));
        QStringList names;
        for (const CModelFile::Companion& companion : file.companions())
            names << companion.name;
        QCOMPARE(names, brought);
    }

    void binaryGltfRangesAreChecked_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("unpacked");
        QTest::newRow("an image within the chunk") << "4" << "8" << true;
        QTest::newRow("an offset of 1e300") << "1e300" << "8" << false;
        QTest::newRow("a length of 1e300") << "0" << "1e300" << false;
        // Each is 2^62, so a signed 64-bit sum would overflow: a check that adds the two before
        // comparing could see a negative end and let the range through.
        QTest::newRow("offset and length each near 2^62, their sum past 2^63")
            << "4611686018427387904" << "4611686018427387904" << false;
        QTest::newRow("a negative offset") << "-4" << "8" << false;
        QTest::newRow("a fractional length") << "0" << "7.5" << false;
        // Offset and length each fit the 16 bytes of the chunk; only their sum, 20, runs past it.
        QTest::newRow("an image running past the chunk") << "8" << "12" << false;
    }

    void binaryGltfRangesAreChecked()
    {
        QFETCH(QString, offset);
        QFETCH(QString, length);
        QFETCH(bool, unpacked);
        const CBinaryGltf binary(glb(offset, length, QByteArrayLiteral("abcdPNGPICTURE!!")));
        // Holds for the refused ranges too: a bad range costs the image, not the container, and
        // the JSON file is still written under the same name.
        QVERIFY(binary.isValid());
        QTemporaryDir out;
        QString error;
        const QString name = binary.unpack(out.path(), QStringLiteral("m"), &error);
        QCOMPARE(name, QStringLiteral("m.gltf"));
        QCOMPARE(QFileInfo::exists(out.filePath(QStringLiteral("m_0.png"))), unpacked);
        QFile json(out.filePath(name));
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QJsonObject image =
            QJsonDocument::fromJson(json.readAll()).object().value(QStringLiteral("images")).toArray().at(0).toObject();
        // The JSON has to agree with the folder: an image gets a "uri" just when its picture was
        // written, so no row leaves a reference to a file that is not there.
        QCOMPARE(image.contains(QStringLiteral("uri")), unpacked);
        if (unpacked) {
            QFile picture(out.filePath(QStringLiteral("m_0.png")));
            QVERIFY(picture.open(QIODevice::ReadOnly));
            // Eight bytes from offset 4 of "abcdPNGPICTURE!!": "abcd" is skipped and "RE!!" left
            // behind.
            QCOMPARE(picture.readAll(), QByteArrayLiteral("PNGPICTU"));
        }
    }
};

QTEST_GUILESS_MAIN(TestModelFile)
#include "tst_modelfile.moc"
