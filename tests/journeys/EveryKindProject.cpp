#include "EveryKindProject.h"
#include "JourneyMedia.h"
#include "JourneyProjectFile.h"
#include "WidgetsFixture.h"

#include <QDir>

bool EveryKindProject::writeMedia(const QString& path, QString* error)
{
    const QDir folder(path);
    const std::pair<const char*, Qt::GlobalColor> images[] = {
        {"red.png", Qt::red}, {"green.png", Qt::green}, {"blue.png", Qt::blue}};
    for (const auto& [name, colour] : images) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(folder.filePath(QLatin1String(name)))) {
            *error = QStringLiteral("cannot write ") + QLatin1String(name);
            return false;
        }
    }
    {
        QPdfWriter writer(folder.filePath(QStringLiteral("doc.pdf")));
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Page 1"));
    }
    QFile cube(folder.filePath(QStringLiteral("cube.obj")));
    if (!cube.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write cube.obj");
        return false;
    }
    cube.write("v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n"
               "f 1 2 3 4\nf 5 8 7 6\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 5 1 4 8\n");
    cube.close();
    QString tableError;
    if (!CDataTableWriter::writeFile(folder.filePath(QStringLiteral("rows.sqlite")),
                                     {QStringLiteral("name"), QStringLiteral("photo")}, {},
                                     {{QStringLiteral("Ada"), QStringLiteral("red.png")},
                                      {QStringLiteral("Bob"), QStringLiteral("green.png")}},
                                     &tableError)) {
        *error = QStringLiteral("rows.sqlite: ") + tableError;
        return false;
    }
    return JourneyMedia::writeClip(folder.filePath(QStringLiteral("clip.ogv")), error)
           && JourneyMedia::writeTone(folder.filePath(QStringLiteral("tone.ogg")), error);
}

bool EveryKindProject::write(const QString& folder, const QString& file, QString* error)
{
    if (!QDir().mkpath(folder) || !writeMedia(folder, error))
        return false;

    JourneyProjectFile model(QStringLiteral("Every kind"), QStringLiteral("Rows"), QStringLiteral("rows.sqlite"));
    CMagazine* magazine = model.magazine();
    auto* page = new CPage(QStringLiteral("Widgets"));
    magazine->insertChild(page, -1);
    for (int kind = 0; kind <= 26; ++kind) {
        auto* block = new CBlock(CBlock::DelegateEnum(kind));
        block->setTitle(QStringLiteral("Block %1").arg(kind));
        // Six across, five down.
        block->setGeometry(QRectF((kind % 6) / 6.0 + 0.005, (kind / 6) / 5.0 + 0.005, 1 / 6.0 - 0.01, 1 / 5.0 - 0.01));
        page->insertChild(block, -1);
        if (!WidgetsFixture::configure(block)) {
            *error = QStringLiteral("block %1 cannot be set up").arg(kind);
            return false;
        }
        if (kind == CBlock::DelegateTable)
            block->setDataSourceType(CBlock::DataSourceSql);
    }
    return model.save(folder, file, error);
}
