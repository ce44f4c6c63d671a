/*
 * Builds the test page in dependency order: build() first has the media files and the database
 * written, then adds the two pages, then inserts one block per kind and configures it. Blocks
 * refer to media and database by bare file name, so the names in configure() must match those in
 * writeMedia(). A false result can leave a partly filled project behind, as nothing already
 * written or inserted is taken back.
 */
#pragma once

// A page holding one block of every widget kind (0-26) with media to show, for the widget
// view tests: images (red, green, blue), a 3-page PDF and a truncated copy, a small OBJ cube,
// a table database, and the settings that give each visual kind something to draw.

#include "CAppPaths.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CDataTableWriter.h"
#include "CDatabaseInfo.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CSqlActionsProcessor.h"
#include "TestClip.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>

namespace WidgetsFixture {

inline QString media(const CProject* project, const QString& name)
{
    return CAppPaths::resolveIn(project->mediaPath(), name);
}

// The clip in the project's media as `name`, without a still. The page's own "clip.ogv" stays
// missing: it shows the reason.
inline QString writeClip(const CProject* project, const QString& name) { return TestClip::write(media(project, name)); }

// Stops at the first failure and keeps the files already written. The media folder must exist by
// then, since neither QImage::save nor QFile creates one.
inline bool writeMedia(const CProject* project)
{
    const std::pair<const char*, Qt::GlobalColor> images[] = {
        {"red.png", Qt::red}, {"green.png", Qt::green}, {"blue.png", Qt::blue}};
    for (const auto& [name, colour] : images) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(media(project, QString::fromLatin1(name))))
            return false;
    }
    {
        // The inner scope ends the painter and then the writer, which completes the PDF before it
        // is read back below.
        QPdfWriter writer(media(project, QStringLiteral("doc.pdf")));
        QPainter painter(&writer);
        for (int page = 0; page < 3; ++page) {
            // A new writer already stands on its first page, so three pages take two breaks.
            if (page > 0)
                writer.newPage();
            painter.drawText(100, 100, QStringLiteral("Page %1").arg(page + 1));
        }
    }
    QFile whole(media(project, QStringLiteral("doc.pdf")));
    QFile truncated(media(project, QStringLiteral("broken.pdf")));
    if (!whole.open(QIODevice::ReadOnly) || !truncated.open(QIODevice::WriteOnly))
        return false;
    // Keeps only the first third: the file still starts like a PDF but loses the cross-reference
    // table and trailer that stand at its end.
    truncated.write(whole.read(whole.size() / 3));
    QFile cube(media(project, QStringLiteral("cube.obj")));
    if (!cube.open(QIODevice::WriteOnly))
        return false;
    // Eight corners, then six four-sided faces; OBJ counts vertices from 1, so the faces use 1 to
    // 8.
    cube.write("v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n"
               "f 1 2 3 4\nf 5 8 7 6\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 5 1 4 8\n");
    QString error;
    if (!CDataTableWriter::writeFile(CAppPaths::databasesPath() + QStringLiteral("rows.sqlite"),
                                     {QStringLiteral("name"), QStringLiteral("photo")}, {},
                                     {{QStringLiteral("Ada"), QStringLiteral("red.png")},
                                      {QStringLiteral("Bob"), QStringLiteral("green.png")}},
                                     &error)) {
        qWarning() << "fixture:" << error;
        return false;
    }
    CDatabaseInfo database;
    database.name = QStringLiteral("Rows");
    // The same bare name the table was written under, and the one the block of kind 13 is given in
    // configure().
    database.cachedFile = QStringLiteral("rows.sqlite");
    CSqlActionsProcessor::instance()->registerDatabase(database, nullptr);
    return true;
}

// Gives a block of its kind the settings and media that give it something to draw.
inline bool configure(CBlock* block)
{
    const int kind = int(block->delegateType());
    // A failed setting clears this but does not stop the rest, so one run reports every property
    // that is missing.
    bool ok = true;
    // Does nothing for the other kinds, which lets the calls below stand as a flat table without a
    // switch.
    auto set = [&](int wanted, const char* name, const QVariant& value) {
        if (kind != wanted)
            return;
        // QObject::setProperty returns false for a name that is not a declared property, which is
        // how a renamed or misspelt one is noticed. The qualified call picks QObject's version
        // even if the delegate's class has a function of that name.
        if (!block->delegate()->QObject::setProperty(name, value)) {
            qWarning() << "fixture: no property" << name << "of kind" << kind;
            ok = false;
        }
    };
    auto point = [&](int wanted, double x, double y, const QString& key, const QString& text, const QString& file) {
        if (kind == wanted)
            block->processor()->mapModel()->addData(x, y, key, text, file);
    };
    set(0, "text", QStringLiteral("Every widget kind"));
    point(1, 0, 0, QString(), QStringLiteral("Red"), QStringLiteral("red.png"));
    point(1, 0, 0, QString(), QStringLiteral("Green"), QStringLiteral("green.png"));
    set(1, "galleryStyle", 1);
    set(2, "audioFile", QStringLiteral("tone.ogg"));
    set(3, "webUrl", QStringLiteral("http://127.0.0.1:9/"));
    set(3, "snapshot", QStringLiteral("blue.png"));
    set(4, "webVideoUrl", QStringLiteral("https://youtu.be/abcdefghijk"));
    point(6, 0, 0, QString(), QString(), QStringLiteral("clip.ogv"));
    set(7, "imagesList", QStringLiteral("red.png\ngreen.png"));
    set(9, "imagesList", QStringLiteral("red.png\ngreen.png"));
    set(10, "backgroundImage", QStringLiteral("green.png"));
    set(10, "showLabels", true);
    point(10, 0.5, 0.5, QStringLiteral("A"), QStringLiteral("Alpha"), QString());
    set(11, "modelFilename", QStringLiteral("cube.obj"));
    // The database is set on the block itself, not on its delegate, so it cannot go through `set`.
    if (kind == 13)
        block->setDatabase(QStringLiteral("rows.sqlite"));
    set(14, "label", QStringLiteral("Press"));
    set(14, "buttonCheckable", true);
    set(18, "pdfFile", QStringLiteral("doc.pdf"));
    return ok;
}

// A master page and the widgets page after it (page number 1); `blocks` by kind.
inline bool build(CProject* project, CPage** page, QHash<int, CBlock*>* blocks)
{
    if (!writeMedia(project))
        return false;
    *page = new CPage(QStringLiteral("Widgets"));
    // The master goes in first, which puts the widgets page at number 1. `*page` is already set if
    // an insert fails, so go by the result and not by the pointer.
    if (!project->magazine()->insertChild(new CPage(QStringLiteral("Master")), -1) ||
        !project->magazine()->insertChild(*page, -1))
        return false;
    bool ok = true;
    // The 27 blocks fill a grid of 30 cells, in fractions of the page. Kind 8 falls in column 2,
    // row 1: x = 2/6 + 0.005, about 0.338, and y = 1/5 + 0.005 = 0.205. Each block is 0.01 smaller
    // than its cell, which leaves a gap between neighbours.
    for (int kind = 0; kind <= 26; ++kind) {
        auto* block = new CBlock(CBlock::DelegateEnum(kind));
        block->setTitle(QStringLiteral("Block %1").arg(kind));
        // Six across, five down.
        block->setGeometry(QRectF((kind % 6) / 6.0 + 0.005, (kind / 6) / 5.0 + 0.005, 1 / 6.0 - 0.01, 1 / 5.0 - 0.01));
        if (!(*page)->insertChild(block, -1)) {
            // A block the page refused still belongs to this function; those inserted earlier stay
            // with the page.
            delete block;
            return false;
        }
        blocks->insert(kind, block);
        // configure() stands first so that it runs even after an earlier failure; with `ok` in
        // front, the && would skip every later block.
        ok = configure(block) && ok;
    }
    return ok;
}

} // namespace WidgetsFixture
