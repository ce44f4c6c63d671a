// What an item view reads of its style's drawing (ItemInfo's look): colours resolved with the
// project's system colours, media names as URLs inside the project's media, which costly parts
// the style asks for, and a change announced only when what the view draws changes.
#include "CContentController.h"
#include "CSceneItemInfo.h"
#include "CSceneItemLook.h"
#include "CStyle.h"
#include "CMagazine.h"
#include "CStyleMagazine.h"
#include "ScriptActionsFixture.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>
#include <memory>

using namespace ScriptActionsFixture;

// Drives one ItemInfo through style changes on two blocks and compares what its look then gives.
// initTestCase builds the project, the blocks, a texture file and the info once. They are shared
// by the tests, so init puts both styles, the dark flag and the target back before each test
// function and each data row. A test writes style properties and reads the look's properties
// straight after, while a QSignalSpy on lookChanged counts the announcements where their number
// matters.
class SceneItemLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void styleValuesResolve_data();
    void styleValuesResolve();
    void announcesOnlyWhatChanges();
    void darkModeTakesTheDarkSystemColours();
    void lookFollowsTheTarget();

private:
    // Goes through m_info on each call, so it can be used only after initTestCase has made the
    // info.
    CSceneItemLook* look() const { return m_info->look(); }

    // Members are destroyed in reverse order, so m_info goes before the project whose QML engine
    // made it.
    Project m_fixture;
    CBlock* m_block = nullptr;
    CBlock* m_other = nullptr;
    std::unique_ptr<CSceneItemInfo> m_info;
};

void SceneItemLookTest::initTestCase()
{
    // Stands before the fixture starts, because standard locations turn to the test ones only from
    // this call on.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    m_block = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Card"));
    m_other = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Other"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The rows name this file as texture.png, relative to the media path. Without it the rows that
    // expect a shown image would have nothing to resolve.
    QVERIFY(image.save(m_fixture.project->mediaPath() + QStringLiteral("/texture.png")));

    // Made in the scene's QML context, as the views make it: media and system colours resolve
    // through the scene.
    QQmlComponent component(m_fixture.controller->qmlEngine());
    // The component is compiled from this text. The URL only gives it a base address and a name
    // for error messages; no file is read from there.
    component.setData("import Quillora.Scene 1.0\nItemInfo {}\n", QUrl(QStringLiteral("qrc:/qml/look.qml")));
    // create() hands the object to the caller, so the unique_ptr owns it. A component that fails
    // to compile or an object of another type gives null here, and the next line stops with the
    // component's errors.
    m_info.reset(qobject_cast<CSceneItemInfo*>(component.create()));
    QVERIFY2(m_info, qPrintable(component.errorString()));
}

// Each test starts from a plain item of the first block.
void SceneItemLookTest::init()
{
    // The blocks live as long as the fixture, so a value set by one row would still be there in
    // the next. A new row that sets a further style property needs its plain value in this list.
    for (CBlock* block : {m_block, m_other}) {
        QObject* style = block->style();
        style->setProperty("pageItemBackgroundColor", QStringLiteral("#ffffff"));
        style->setProperty("pageItemGradientType", 0);
        style->setProperty("pageItemBackgroundMedia", QString());
        style->setProperty("pageItemOverlayMedia", QString());
        style->setProperty("pageItemOverlayBlendMode", QStringLiteral("normal"));
        // Qt reads eight digits as alpha, red, green, blue: the leading 00 makes the colour fully
        // transparent, so no overlay is drawn.
        style->setProperty("pageItemOverlayColor", QStringLiteral("#00000000"));
        style->setProperty("pageItemBorderWidth", 0);
        style->setProperty("pageItemEffectStrength", 0);
        style->setProperty("pageItemMaskMedia", QString());
        style->setProperty("pageItemDropShadowColor", QStringLiteral("#00000000"));
        style->setProperty("pageItemDropShadowRadius", 0);
        style->setProperty("pageItemDropShadowHorizontalOffset", 0.0);
        style->setProperty("pageItemDropShadowVerticalOffset", 0.0);
        style->setProperty("pageItemOpacity", 1.0);
        style->setProperty("pageItemBorderRadius", 0.0);
    }
    m_info->setDark(false);
    // Also brings the info back from the null target that lookFollowsTheTarget leaves behind.
    m_info->setTarget(m_block);
}

// The style column holds properties written to the block's style on top of the plain values from
// init. The expected column holds properties read from the look; a row checks just the ones it
// names.
void SceneItemLookTest::styleValuesResolve_data()
{
    QTest::addColumn<QVariantMap>("style");
    QTest::addColumn<QVariantMap>("expected");
    const QColor clear(Qt::transparent);
    QTest::newRow("a plain item needs no part")
        << QVariantMap{}
        << QVariantMap{{"fillColor", QColor("#ffffff")}, {"gradientType", 0}, {"textured", false},
                       {"framed", false}, {"effectsWanted", false}, {"parts", 0}, {"opacity", 1.0},
                       {"radius", 0.0}};
    QTest::newRow("the opacity and the corners' radius are the style's")
        << QVariantMap{{"pageItemOpacity", 0.25}, {"pageItemBorderRadius", 12.0}}
        << QVariantMap{{"opacity", 0.25}, {"radius", 12.0}, {"parts", 0}};
    // parts is a set of bits. These three values together give 1 | 2 | 4 = 7, while the overlay
    // image alone in the next row gives 4.
    QTest::newRow("a gradient, a texture and a border each want their part")
        << QVariantMap{{"pageItemGradientType", 1}, {"pageItemBackgroundMedia", "texture.png"},
                       {"pageItemBorderWidth", 3}}
        << QVariantMap{{"parts", 1 | 2 | 4}};
    QTest::newRow("an overlay image wants the overlays")
        << QVariantMap{{"pageItemOverlayMedia", "texture.png"}} << QVariantMap{{"parts", 4}};
    // With a gradient the fill becomes transparent, yet the style's colour stays readable as
    // backgroundColor, beside gradientEndColor.
    QTest::newRow("a gradient takes the place of the plain colour")
        << QVariantMap{{"pageItemBackgroundColor", "#ff0000"}, {"pageItemGradientType", 2},
                       {"pageItemGradientColorEnd", "#0000ff"}}
        << QVariantMap{{"fillColor", clear}, {"backgroundColor", QColor("#ff0000")}, {"gradientType", 2},
                       {"gradientEndColor", QColor("#0000ff")}};
    // Type 7 is reported as 0, the same as no gradient, so the red goes to fillColor instead of
    // being held back for a gradient.
    QTest::newRow("an unknown gradient type draws the plain colour")
        << QVariantMap{{"pageItemBackgroundColor", "#ff0000"}, {"pageItemGradientType", 7}}
        << QVariantMap{{"fillColor", QColor("#ff0000")}, {"gradientType", 0}};
    QTest::newRow("an unreadable colour draws nothing")
        << QVariantMap{{"pageItemBackgroundColor", "no colour"}} << QVariantMap{{"fillColor", clear}};
    QTest::newRow("a texture in the media is shown")
        << QVariantMap{{"pageItemBackgroundMedia", "texture.png"}}
        << QVariantMap{{"textured", true}};
    // The name climbs out of the media directory, so the source is an empty URL and the item
    // counts as untextured.
    QTest::newRow("a texture outside the media is not")
        << QVariantMap{{"pageItemBackgroundMedia", "../texture.png"}}
        << QVariantMap{{"textured", false}, {"textureSource", QUrl()}};
    // The alpha 80 is 128 of 255, about half opaque. A colour that shows is enough for the frame,
    // and it does not bring in the costlier effects.
    QTest::newRow("an overlay colour frames the item")
        << QVariantMap{{"pageItemOverlayColor", "#80ff0000"}}
        << QVariantMap{{"framed", true}, {"overlayColor", QColor("#80ff0000")}, {"effectsWanted", false}};
    QTest::newRow("a border frames the item")
        << QVariantMap{{"pageItemBorderWidth", 2}} << QVariantMap{{"framed", true}};
    QTest::newRow("a blur needs the effects")
        << QVariantMap{{"pageItemEffectStrength", 8}} << QVariantMap{{"effectsWanted", true}};
    QTest::newRow("a blend mode without an overlay image needs nothing")
        << QVariantMap{{"pageItemOverlayBlendMode", "multiply"}}
        << QVariantMap{{"overlayBlendMode", QString()}, {"effectsWanted", false}, {"framed", false}};
    // The style's spelling "substract" comes out of the look as "subtract", so a view has to know
    // only the second one.
    QTest::newRow("an overlay image in another blend mode needs the effects")
        << QVariantMap{{"pageItemOverlayMedia", "texture.png"}, {"pageItemOverlayBlendMode", "substract"}}
        << QVariantMap{{"overlayBlendMode", QStringLiteral("subtract")}, {"effectsWanted", true}};
    // The normal mode is given as an empty text, just as when there is no overlay image, and so
    // asks for no effects.
    QTest::newRow("an overlay image in the normal mode is drawn plainly")
        << QVariantMap{{"pageItemOverlayMedia", "texture.png"}, {"pageItemOverlayBlendMode", "normal"}}
        << QVariantMap{{"overlayBlendMode", QString()}, {"effectsWanted", false}};
    QTest::newRow("a mask needs the effects")
        << QVariantMap{{"pageItemMaskMedia", "texture.png"}} << QVariantMap{{"effectsWanted", true}};
    // A shadow has to have a visible colour and something that moves or spreads it. Here the
    // colour is opaque black and the offset 3; the next two rows take away one of the two.
    QTest::newRow("a shadow that shows needs the effects")
        << QVariantMap{{"pageItemDropShadowColor", "#ff000000"}, {"pageItemDropShadowVerticalOffset", 3.0}}
        << QVariantMap{{"shadowed", true}, {"effectsWanted", true}};
    QTest::newRow("a transparent shadow needs nothing")
        << QVariantMap{{"pageItemDropShadowColor", "#00000000"}, {"pageItemDropShadowRadius", 6}}
        << QVariantMap{{"shadowed", false}, {"effectsWanted", false}};
    QTest::newRow("a shadow without spread or offset needs nothing")
        << QVariantMap{{"pageItemDropShadowColor", "#ff000000"}}
        << QVariantMap{{"shadowed", false}, {"effectsWanted", false}};
}

// setProperty returns true only for a property the class declares, so a misspelt style name in a
// row fails here instead of quietly becoming a dynamic property.
void SceneItemLookTest::styleValuesResolve()
{
    QFETCH(QVariantMap, style);
    QFETCH(QVariantMap, expected);
    for (auto it = style.cbegin(); it != style.cend(); ++it)
        QVERIFY(m_block->style()->setProperty(qPrintable(it.key()), it.value()));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(look()->property(qPrintable(it.key())), it.value());
}

// A view re-reads the look only when what it draws changed: not for the same value again, not
// for a style value the look does not use.
void SceneItemLookTest::announcesOnlyWhatChanges()
{
    // Made after init has set the target, so the announcements of that setup are not counted. The
    // count is never cleared below, and each check is against the running total.
    QSignalSpy changes(look(), &CSceneItemLook::lookChanged);
    QObject* style = m_block->style();
    // The same white that init has already set.
    style->setProperty("pageItemBackgroundColor", QStringLiteral("#ffffff"));
    style->setProperty("pageItemBackgroundFillMode", 1);
    QCOMPARE(changes.count(), 0);
    style->setProperty("pageItemBackgroundColor", QStringLiteral("#00ff00"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(look()->fillColor(), QColor("#00ff00"));
    // The same colour written another way draws the same.
    style->setProperty("pageItemBackgroundColor", QStringLiteral("#ff00ff00"));
    QCOMPARE(changes.count(), 1);
    // The dark flag matters only to system colour names. This block's colour is a literal one, so
    // the drawing and the count stay as they are.
    m_info->setDark(true);
    QCOMPARE(changes.count(), 1);
}

// A system colour name is drawn in the project's light or dark colour for that name, and again
// when the project's colours change.
void SceneItemLookTest::darkModeTakesTheDarkSystemColours()
{
    // The system colours belong to the magazine and not to a block, so init does not reset them.
    // The test keeps the old text and puts it back at its end.
    CStyleMagazine* magazineStyle = m_fixture.magazine->styleMagazine();
    const QString before = magazineStyle->systemColors();
    // An entry reads name;light;dark: brand is red in light mode and green in dark mode.
    magazineStyle->setSystemColors(QStringLiteral("brand;#ff0000;#00ff00"));
    m_block->style()->setProperty("pageItemBackgroundColor", QStringLiteral("brand"));
    QCOMPARE(look()->fillColor(), QColor(Qt::red));
    QSignalSpy changes(look(), &CSceneItemLook::lookChanged);
    m_info->setDark(true);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(look()->fillColor(), QColor(Qt::green));
    // The editor announces the styles' colour values again after the colours changed.
    magazineStyle->setSystemColors(QStringLiteral("brand;#ff0000;#0000ff"));
    // The block's own value is still the text "brand", so changing the magazine's colours alters
    // nothing in the style itself. This call makes the look resolve the name again, now to the new
    // dark colour, blue.
    m_block->style()->updateSystemColors();
    QCOMPARE(look()->fillColor(), QColor(Qt::blue));
    magazineStyle->setSystemColors(before);
}

// The look follows the item the info follows, and is plain without one.
void SceneItemLookTest::lookFollowsTheTarget()
{
    // Set before the info turns to this block, so the colour must be read on the switch and not
    // from a later change.
    m_other->style()->setProperty("pageItemBackgroundColor", QStringLiteral("#123456"));
    m_info->setTarget(m_other);
    QCOMPARE(look()->fillColor(), QColor("#123456"));
    // The first item's style no longer moves it.
    QSignalSpy changes(look(), &CSceneItemLook::lookChanged);
    // Were the info still connected to the first block, this change would be announced and the
    // count would be 1.
    m_block->style()->setProperty("pageItemBackgroundColor", QStringLiteral("#654321"));
    QCOMPARE(changes.count(), 0);
    m_info->setTarget(nullptr);
    QCOMPARE(look()->fillColor(), QColor(Qt::transparent));
    QVERIFY(!look()->framed());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included below
// for the test to link.
QTEST_MAIN(SceneItemLookTest)
#include "tst_sceneitemlook.moc"
