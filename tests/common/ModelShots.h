#pragma once

// The 3D models the tests draw, one of each format the 3D model block offers, and how a
// screenshot is judged to show one: drawn in its own colours, framed in its block.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>

namespace ModelShots {

// The 3D import library's public test models, as Debian installs them.
inline const QString kModels = QStringLiteral("/usr/share/assimp/models/");

// A colour only the model's own material or texture brings: the duck's yellow, the blue sky of
// the glTF box's picture; or the red of a texture the block gives the model.
// Light: some pixel bright in one channel at least (not the near-black of a texture left out).
enum class Hue { Any, Yellow, Blue, Red, Light };

struct ModelRow
{
    const char* name;
    const char* file; // under kModels; null for the STL written in millimetres
    Hue hue;
};

// One model of each format the 3D model block's file dialog offers, two of glTF's versions, and
// a model of 140 x 90 x 60 mm standing off its origin, as CAD programs write them.
inline const ModelRow kRows[] = {
    {"Collada with its texture", "Collada/duck.dae", Hue::Yellow},
    {"binary glTF 2", "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb", Hue::Blue},
    {"glTF 2 with its buffer and picture", "glTF2/BoxTextured-glTF/BoxTextured.gltf", Hue::Blue},
    {"glTF 1", "glTF/BoxTextured-glTF-MaterialsCommon/BoxTextured.gltf", Hue::Blue},
    {"FBX", "FBX/box.fbx", Hue::Any},
    {"3DS", "3DS/fels.3ds", Hue::Any},
    {"OBJ with its materials", "OBJ/spider.obj", Hue::Any},
    {"STL in millimetres", nullptr, Hue::Any},
};
inline constexpr int kCount = int(sizeof(kRows) / sizeof(kRows[0]));

// An ASCII STL box of 140 x 90 x 60 millimetres whose corner stands at (300, 200, 0).
inline QByteArray millimetreBox()
{
    const double x0 = 300, y0 = 200, z0 = 0, x1 = 440, y1 = 290, z1 = 60;
    const double corners[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                  {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QByteArray text = "solid box\n";
    for (const auto& face : faces) {
        text += "facet normal 0 0 0\nouter loop\n";
        for (const int corner : face)
            text += QByteArray("vertex ") + QByteArray::number(corners[corner][0]) + ' '
                    + QByteArray::number(corners[corner][1]) + ' ' + QByteArray::number(corners[corner][2]) + '\n';
        text += "endloop\nendfacet\n";
    }
    return text + "endsolid box\n";
}

// Models as they come from the web: textures named by another machine's folders or not there at
// all, a glTF 1 file with its own shaders, a glTF 2 file with a texture per material, a cube lit
// to a highlight, a model standing off its origin. Each is copied into its block's folder with
// the files of `companions` (under kModels) only, as the import leaves what it cannot find.
struct AsTheyComeRow
{
    const char* name;
    const char* file; // under kModels
    const char* companions; // a space between names; a name ending in '/' is every file of it
    Hue hue;
    bool solid; // drawn without a hole in the middle of its drawing (a cube seen from the front)
    bool redTexture = false; // the block gives the model a red diffuse texture of its own
};

inline const AsTheyComeRow kAsTheyCome[] = {
    {"Collada whose texture is not beside it", "Collada/earthCylindrical.DAE", "", Hue::Any, true},
    {"Collada teapots, the textured one without its picture", "Collada/teapots.DAE", "", Hue::Any, false},
    {"FBX naming another machine's folders, its pictures beside it", "FBX/spider.fbx",
     "OBJ/SpiderTex.jpg OBJ/drkwood2.jpg OBJ/engineflare1.jpg", Hue::Any, false},
    {"FBX naming another machine's folders, without its pictures", "FBX/spider.fbx", "", Hue::Any, false},
    {"3DS whose texture is absent", "3DS/cube_with_specular_texture.3DS", "", Hue::Any, true},
    {"glTF 1 with its shaders", "glTF/CesiumMilkTruck/CesiumMilkTruck.gltf", "glTF/CesiumMilkTruck/", Hue::Any, false},
    {"glTF 2 with a texture per material", "glTF2/textureTransform/TextureTransformTest.gltf",
     "glTF2/textureTransform/", Hue::Light, false},
    {"FBX lit to a highlight", "FBX/phong_cube.fbx", "", Hue::Any, true},
    {"FBX standing off its origin", "FBX/huesitos.fbx", "", Hue::Any, false},
    {"Collada given a red texture by hand", "Collada/earthCylindrical.DAE", "", Hue::Red, true, true},
};
inline constexpr int kAsTheyComeCount = int(sizeof(kAsTheyCome) / sizeof(kAsTheyCome[0]));

// Copies the model of `row` and its companions into `folder` (made if need be); its file name
// there, empty when a file cannot be copied.
inline QString copyAsItComes(const AsTheyComeRow& row, const QString& folder)
{
    const QDir target(folder);
    if (!target.mkpath(QStringLiteral(".")))
        return {};
    QStringList files{QLatin1String(row.file)};
    for (const QString& companion : QString::fromLatin1(row.companions).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!companion.endsWith(QLatin1Char('/'))) {
            files << companion;
            continue;
        }
        for (const QString& name : QDir(kModels + companion).entryList(QDir::Files))
            files << companion + name;
    }
    for (const QString& file : qAsConst(files)) {
        const QString copy = target.filePath(QFileInfo(file).fileName());
        if (!QFile::exists(copy) && !QFile::copy(kModels + file, copy))
            return {};
    }
    return QFileInfo(QLatin1String(row.file)).fileName();
}

// What a model block shows on a screenshot: the bounds of the pixels that differ from the page
// around it, and their share of the block.
struct Drawn
{
    QRect bounds;
    double share = 0;
};

inline bool showsHue(const QImage& shot, const QRect& block, Hue hue)
{
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if ((hue == Hue::Yellow && c.red() > 150 && c.green() > 120 && c.blue() < c.green() / 2)
                || (hue == Hue::Blue && c.blue() > c.red() + 20 && c.blue() > c.green() + 5)
                || (hue == Hue::Red && c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                || (hue == Hue::Light && qMax(c.red(), qMax(c.green(), c.blue())) > 160) || hue == Hue::Any)
                return true;
        }
    }
    return false;
}

// Inside the outline the live view draws around a block while editing, against the page just
// outside the block.
inline Drawn drawnIn(const QImage& shot, const QRect& rect)
{
    const QColor page = shot.pixelColor(rect.topLeft() - QPoint(4, 4));
    const QRect block = rect.adjusted(3, 3, -3, -3);
    Drawn drawn;
    int count = 0;
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qAbs(c.red() - page.red()) + qAbs(c.green() - page.green()) + qAbs(c.blue() - page.blue()) > 24) {
                ++count;
                drawn.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    drawn.share = double(count) / (block.width() * block.height());
    return drawn;
}


// What is wrong with the model `row` as the block at `rect` of the screenshot shows it; empty
// when it is drawn over a part of the block, large in it and clear of its edges (framed), in its
// own colours.
inline QString judge(const QImage& shot, const QRect& rect, const ModelRow& row)
{
    const QRect inside = rect.adjusted(3, 3, -3, -3);
    const Drawn drawn = drawnIn(shot, rect);
    const QString what = QStringLiteral("%1: %2 of the block drawn within (%3, %4, %5 x %6) of (%7, %8, %9 x %10)")
                             .arg(QLatin1String(row.name))
                             .arg(drawn.share, 0, 'f', 3)
                             .arg(drawn.bounds.x()).arg(drawn.bounds.y()).arg(drawn.bounds.width())
                             .arg(drawn.bounds.height()).arg(inside.x()).arg(inside.y()).arg(inside.width())
                             .arg(inside.height());
    if (drawn.share <= 0.03)
        return what + QStringLiteral(": not drawn");
    if (drawn.bounds.width() <= inside.width() / 3 && drawn.bounds.height() <= inside.height() / 3)
        return what + QStringLiteral(": too small");
    if (!inside.adjusted(2, 2, -2, -2).contains(drawn.bounds))
        return what + QStringLiteral(": at the block's edge");
    if (!showsHue(shot, inside, row.hue))
        return what + QStringLiteral(": not in its own colours");
    return QString();
}

// As judge(), and the model centred on its bounds (the middle of its drawing within 1/24 of
// the block from the block's middle), and for a solid model no pixel of the page within the
// middle half of its drawing: a model's colours, its highlights too, are opaque.
inline QString judge(const QImage& shot, const QRect& rect, const AsTheyComeRow& row)
{
    const ModelRow plain{row.name, row.file, row.hue};
    const QString wrong = judge(shot, rect, plain);
    if (!wrong.isEmpty())
        return wrong;
    const QRect inside = rect.adjusted(3, 3, -3, -3);
    const Drawn drawn = drawnIn(shot, rect);
    const QPoint off = drawn.bounds.center() - inside.center();
    if (qAbs(off.x()) > inside.width() / 24 || qAbs(off.y()) > inside.height() / 24)
        return QStringLiteral("%1: drawn %2, %3 pixels off the block's middle").arg(QLatin1String(row.name)).arg(off.x()).arg(off.y());
    if (!row.solid)
        return QString();
    const QColor page = shot.pixelColor(rect.topLeft() - QPoint(4, 4));
    const QRect middle(drawn.bounds.x() + drawn.bounds.width() / 4, drawn.bounds.y() + drawn.bounds.height() / 4,
                       drawn.bounds.width() / 2, drawn.bounds.height() / 2);
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qAbs(c.red() - page.red()) + qAbs(c.green() - page.green()) + qAbs(c.blue() - page.blue()) <= 6)
                return QStringLiteral("%1: the page shows through at (%2, %3)").arg(QLatin1String(row.name)).arg(x).arg(y);
        }
    }
    return QString();
}

} // namespace ModelShots
