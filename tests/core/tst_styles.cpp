/*
 * Checks how style values and body fonts are stored, inherited, copied and announced through a
 * tree of magazine, pages, groups and blocks. Most tests build a small project, set values at one
 * level and read them back at another, either raw through getProperty or resolved through the Qt
 * property. Signal spies count the notifications that a change higher up sends down the tree. The
 * later tests cover body fonts, which come into being only on demand and pull the fonts above them
 * into being too. No state is shared between tests, so they can run in any order.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Property rows are addressed by number. These two index the table of CStyle, the font ones below
// index the separate table of CStyleFont, so a row number means nothing without its class.
constexpr int kBackgroundColor = 8;
constexpr int kBackgroundMedia = 9;
constexpr int kFontSize = 1;
constexpr int kFontColor = 2;
} // namespace

// Qt Test runs each private slot as a case. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class StylesTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreInheritedDownTheTree();
    void ancestorChangesNotifyInheritors();
    void movingAnItemChangesWhatItInherits();
    void copyTakesOwnOrEffectiveValues();
    void fontCopyFromNothingIsNotCustom();
    void systemColours_data();
    void systemColours();
    void systemColourNamesAreKept();
    void systemFontFollowsTypography();
    void currentOsReachesTheBodyFont();
    void inheritedMediaBelongToTheOwner();
    void ownValuesOfAnyRows_data();
    void ownValuesOfAnyRows();
    void bodyFontIsMadeOnFirstUse_data();
    void bodyFontIsMadeOnFirstUse();
    void movedFontMakesTheFontsAbove();
    void copiesOfOwnValuesLeaveFontsUnmade();
};

// Compares the stored value with the resolved one. A row without a value of its own stores the
// inherited marker, while the Qt property walks up to the nearest ancestor that has a value.
void StylesTest::valuesAreInheritedDownTheTree()
{
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateArticle, page);
    QVERIFY(page->style()->setProperty(kBackgroundMedia, "page.png"));
    // The reset leaves the block with no values of its own, so the marker is what the next check
    // must find.
    block->style()->reset();
    QCOMPARE(block->style()->getProperty(kBackgroundMedia), CStyle::inheritedValue());
    QCOMPARE(block->style()->property("pageItemBackgroundMedia").toString(), QStringLiteral("page.png"));
    // The magazine's style is the last step before the built-in default.
    QVERIFY(project.magazine()->style()->setProperty(kBackgroundColor, "#102030"));
    QCOMPARE(block->style()->property("pageItemBackgroundColor").toString(), QStringLiteral("#102030"));
    QVERIFY(block->style()->setProperty(kBackgroundColor, "#ffffff"));
    QCOMPARE(block->style()->property("pageItemBackgroundColor").toString(), QStringLiteral("#ffffff"));
    // Writing the marker is how an own value is dropped. The page has no colour of its own, so the
    // block falls through to the magazine's #102030 again.
    QVERIFY(block->style()->setProperty(kBackgroundColor, CStyle::inheritedValue()));
    QCOMPARE(block->style()->property("pageItemBackgroundColor").toString(), QStringLiteral("#102030"));
    // Text that is no colour is refused through the return value.
    QVERIFY(!block->style()->setProperty(kBackgroundColor, "no colour"));
}

void StylesTest::ancestorChangesNotifyInheritors()
{
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    auto* group = new CBlockGroup(page);
    auto* inheriting = new CBlock(CBlock::DelegateArticle, group);
    auto* owning = new CBlock(CBlock::DelegateArticle, group);
    owning->style()->setProperty(kBackgroundMedia, "own.png");
    // The spies are attached after own.png is set, so they count only what the page and group
    // changes cause.
    QSignalSpy inheritingSpy(inheriting->style(), &CStyle::pageItemBackgroundMediaChanged);
    QSignalSpy owningSpy(owning->style(), &CStyle::pageItemBackgroundMediaChanged);
    QSignalSpy groupSpy(group->style(), &CStyle::pageItemBackgroundMediaChanged);

    page->style()->setProperty(kBackgroundMedia, "page.png");
    // The group has no own value, so its effective one changed as well; it signals once and the
    // change goes on to its children.
    QCOMPARE(groupSpy.count(), 1);
    QCOMPARE(inheritingSpy.count(), 1);
    // The signal carries the new effective value as its argument.
    QCOMPARE(inheritingSpy.first().first().toString(), QStringLiteral("page.png"));
    QCOMPARE(owningSpy.count(), 0); // its own value did not change
    page->style()->setProperty(kBackgroundMedia, "page.png"); // same value: silent
    QCOMPARE(inheritingSpy.count(), 1);
    group->style()->setProperty(kBackgroundMedia, "group.png");
    page->style()->setProperty(kBackgroundMedia, "other.png"); // hidden by the group's own value
    // The second signal came from group.png. The change to other.png stops at the group, so the
    // count goes from 1 to 2 and not to 3.
    QCOMPARE(inheritingSpy.count(), 2);
}

void StylesTest::movingAnItemChangesWhatItInherits()
{
    CProject project(nullptr, false);
    auto* first = new CPage();
    auto* second = new CPage();
    project.magazine()->insertChild(first, -1);
    project.magazine()->insertChild(second, -1);
    first->style()->setProperty(kBackgroundMedia, "first.png");
    second->style()->setProperty(kBackgroundMedia, "second.png");
    auto* block = new CBlock(CBlock::DelegateArticle, first);
    QSignalSpy spy(block->style(), &CStyle::pageItemBackgroundMediaChanged);
    // takeChild works by row, so the block is asked for its current one. The returned pointer is
    // then handed to the second page.
    CBase* taken = first->takeChild(block->row());
    QVERIFY(second->insertChild(taken, -1));
    QCOMPARE(block->style()->property("pageItemBackgroundMedia").toString(), QStringLiteral("second.png"));
    // Only a lower bound: taking out and inserting are two steps, and the test does not fix how
    // often they signal together.
    QVERIFY(spy.count() >= 1);
}

// The flag of copy chooses what is taken: true copies stored values with their inherited markers,
// false copies what the source shows after inheritance.
void StylesTest::copyTakesOwnOrEffectiveValues()
{
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateArticle, page);
    page->style()->setProperty(kBackgroundMedia, "page.png");
    block->style()->setProperty(kBackgroundColor, "#abcdef");
    block->style()->font(0)->setProperty(kFontSize, "21");

    CStyle exact(CEnums::ObjectTypeNone);
    exact.copy(block->style(), true);
    QCOMPARE(exact.getProperty(kBackgroundColor), QStringLiteral("#abcdef"));
    QCOMPARE(exact.getProperty(kBackgroundMedia), CStyle::inheritedValue());
    QCOMPARE(exact.font(0)->getProperty(kFontSize), QStringLiteral("21"));
    // The copy also takes over the base type, here turning ObjectTypeNone into ObjectTypeBlock.
    QCOMPARE(exact.baseType(), CEnums::ObjectTypeBlock);

    CStyle effective(CEnums::ObjectTypeNone);
    CStyle::copy(&effective, block->style(), false);
    // The block only inherited page.png, yet the copy now stores it as its own value and no longer
    // needs the page.
    QCOMPARE(effective.getProperty(kBackgroundMedia), QStringLiteral("page.png"));
    // This style has a body font at index 0 and nothing at index 1, for which font() returns null.
    QVERIFY(!effective.font(1));
    QCOMPARE(effective.getPluggedObject("bodyFont"), static_cast<QObject*>(effective.font(0)));
}

void StylesTest::fontCopyFromNothingIsNotCustom()
{
    CStyle style(CEnums::ObjectTypeNone);
    CStyleFont* font = style.font(0);
    QVERIFY(!font->isCustom());
    QVERIFY(font->setProperty(kFontColor, "#ff0000"));
    QVERIFY(font->isCustom());
    // Copying from null clears the font's own values, so the red set above no longer makes it
    // custom.
    CStyleFont::copy(font, nullptr, true);
    QVERIFY(!font->isCustom());
    QCOMPARE(CStyleFont::staticPropertyName(0), QStringLiteral("family"));
    QCOMPARE(CStyleFont::staticPropertyName(2), QStringLiteral("color"));
    // A row without a property gives a null string, not some other row's name.
    QVERIFY(CStyleFont::staticPropertyName(26).isNull());
}

void StylesTest::systemColours_data()
{
    // The text holds rows split by a bar, each with a name, a light and a dark colour split by
    // semicolons. Results come back as #AARRGGBB: "a;#fff;black" gives #ffffffff for light and
    // #ff000000 for dark.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("light");
    QTest::addColumn<QStringList>("dark");
    QTest::newRow("two rows") << "a;#fff;black|b;red;#80000000" << QStringList{"a", "b"}
                              << QStringList{"#ffffffff", "#ffff0000"} << QStringList{"#ff000000", "#80000000"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("short row skipped") << "a;#fff|b;#000;#111" << QStringList{"b"} << QStringList{"#ff000000"}
                                       << QStringList{"#ff111111"};
}

void StylesTest::systemColours()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, light);
    QFETCH(QStringList, dark);
    CStyleMagazine style;
    // A signal is due only if the text differs from what a new style already holds, so this must
    // be read before the setter runs.
    const bool changes = style.systemColors() != text;
    QSignalSpy spy(&style, &CStyleMagazine::systemColorsChanged);
    style.setSystemColors(text);
    QCOMPARE(spy.count(), changes ? 1 : 0);
    QCOMPARE(style.getSystemColorsNames(), names);
    QCOMPARE(style.getSystemColors(false), light);
    QCOMPARE(style.getSystemColors(true), dark);
    // The property keeps the text as it was given, including a short row that the parsed lists
    // leave out.
    QCOMPARE(style.getProperty(40), text);
}

// A colour property accepts the name of a system colour and stores the name itself, not the colour
// behind it, so a later change of palette can still reach it.
void StylesTest::systemColourNamesAreKept()
{
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    project.magazine()->styleMagazine()->setSystemColors("accent;#ff0000;#00ff00");
    QVERIFY(page->style()->setProperty(kBackgroundColor, "accent"));
    QCOMPARE(page->style()->getProperty(kBackgroundColor), QStringLiteral("accent"));
    QVERIFY(page->style()->font(0)->setProperty(kFontColor, "accent"));
    // Neither a colour nor a name in the palette, so it is refused and the stored "accent" stays.
    QVERIFY(!page->style()->setProperty(kBackgroundColor, "unknown"));
    QSignalSpy spy(page->style(), &CStyle::pageItemBackgroundColorChanged);
    page->style()->updateSystemColors();
    // The stored name is unchanged, but the colour it stands for may not be, so the signal is sent
    // all the same.
    QCOMPARE(spy.count(), 1);
}

// With row 17 set to a system font, the size comes from the magazine's typography: 31 hides the
// font's own 12. Setting the row back to 0 brings the 12 back, since it was never overwritten.
void StylesTest::systemFontFollowsTypography()
{
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    CStyleMagazine* typography = project.magazine()->styleMagazine();
    typography->setFontTitleSize(31);
    CStyleFont* font = page->style()->font(0);
    font->setProperty(kFontSize, "12");
    QSignalSpy sizes(font, &CStyleFont::sizeChanged);
    QVERIFY(font->setProperty(17, "2")); // Title
    QCOMPARE(font->size(), 31);
    QVERIFY(sizes.count() >= 1);
    QCOMPARE(font->getProperty(kFontSize), QStringLiteral("12")); // the own value stays
    font->setProperty(17, "0");
    QCOMPARE(font->size(), 12);
}

void StylesTest::currentOsReachesTheBodyFont()
{
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    CStyle* style = page->style();
    QSignalSpy os(style, &CStyle::currentOsChanged);
    // Calling font(0) here makes the body font before the announcement, so there is a font to pass
    // it on to.
    QSignalSpy families(style->font(0), &CStyleFont::familyChanged);
    QSignalSpy sizes(style->font(0), &CStyleFont::sizeChanged);
    style->announceCurrentOs();
    QCOMPARE(families.count(), 1);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(os.count(), 1);
}

// Each item lists only files it holds itself, so page.png is counted for the page and not again
// for the block that merely shows it. The inherited marker must not turn up as a file name.
void StylesTest::inheritedMediaBelongToTheOwner()
{
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateAudio, page);
    page->style()->setProperty(kBackgroundMedia, "page.png");
    block->delegate()->setProperty(0, "song.mp3");
    QVERIFY(!block->filesRecursive().contains(QStringLiteral("page.png")));
    QVERIFY(block->filesRecursive().contains(QStringLiteral("song.mp3")));
    QVERIFY(page->filesRecursive().contains(QStringLiteral("page.png")));
    QVERIFY(!page->filesRecursive().contains(CStyle::inheritedValue()));
}

void StylesTest::ownValuesOfAnyRows_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("a low row, then a higher one") << kBackgroundColor << kBackgroundMedia;
    QTest::newRow("a high row, then a lower one") << kBackgroundMedia << kBackgroundColor;
    // -1 stands for the last row, whose number is known only once a style exists; the test works
    // it out.
    QTest::newRow("the last row, then the first") << -1 << 0;
}

// A style holds own values of any rows in any order; every other row still inherits, copies
// take exactly the own ones, and a reset leaves none.
void StylesTest::ownValuesOfAnyRows()
{
    QFETCH(int, first);
    QFETCH(int, second);
    CProject project(nullptr, false);
    auto* page = new CPage(QStringLiteral("Page"));
    QVERIFY(project.magazine()->insertChild(page, -1));
    auto* block = new CBlock(CBlock::DelegateArticle, page);
    CStyle* style = block->style();
    if (first < 0)
        first = style->propertiesCount() - 1;
    // Picks text that fits the type of the row, because setProperty refuses values that do not fit
    // and the rows under test vary.
    const auto valueFor = [style](int row) {
        switch (style->propertyType(row)) {
        case QMetaType::Bool:
            return QStringLiteral("true");
        case QMetaType::Int:
        case QMetaType::Double:
            return QStringLiteral("3");
        default:
            return style->propertyHasFlag(row, PropertyRow::Color) ? QStringLiteral("#102030")
                                                                   : QStringLiteral("own.png");
        }
    };
    QVERIFY(!style->hasOwnValues());
    QVERIFY(style->setProperty(first, valueFor(first)));
    QVERIFY(style->hasOwnValue(first));
    QVERIFY(!style->hasOwnValue(second));
    QCOMPARE(style->getProperty(second), CInheritingGeneratedClass::inheritedValue());
    // With no value of its own, the second row must resolve to just what the page resolves to.
    QCOMPARE(style->effectiveValue(second), page->style()->effectiveValue(second));
    QVERIFY(style->setProperty(second, valueFor(second)));
    QVERIFY(style->hasOwnValue(second));
    for (int row = 0; row < style->propertiesCount(); ++row) {
        if (row != first && row != second)
            QVERIFY2(!style->hasOwnValue(row), qPrintable(style->propertyName(row)));
    }

    CStyle copy(CEnums::ObjectTypeBlock);
    copy.copyValues(style, true);
    for (int row = 0; row < style->propertiesCount(); ++row) {
        // Rows that inherit are compared too: the copy must not turn an inherited value into an
        // own one.
        QCOMPARE(copy.hasOwnValue(row), style->hasOwnValue(row));
        QCOMPARE(copy.getProperty(row), style->getProperty(row));
    }

    style->reset();
    QVERIFY(!style->hasOwnValues());
    QCOMPARE(style->getProperty(first), CInheritingGeneratedClass::inheritedValue());
}

void StylesTest::bodyFontIsMadeOnFirstUse_data()
{
    // The way is 0 for font(0), 1 for the plugged object's name and 2 for copying effective values
    // into the style.
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("inherits");
    QTest::newRow("asked for directly") << 0 << true;
    QTest::newRow("asked for by name") << 1 << true;
    // Effective values are copied as its own: it inherits nothing after.
    QTest::newRow("given effective values") << 2 << false;
}

void StylesTest::bodyFontIsMadeOnFirstUse()
{
    QFETCH(int, way);
    QFETCH(bool, inherits);
    CProject project(nullptr, false);
    auto* page = new CPage();
    project.magazine()->insertChild(page, -1);
    auto* group = new CBlockGroup(page);
    auto* block = new CBlock(CBlock::DelegateArticle, group);
    auto* sibling = new CBlock(CBlock::DelegateArticle, group);
    CStyle* style = block->style();
    QVERIFY(sibling->style());
    const QList<CBase*> above{project.magazine(), page, group};
    for (const CBase* base : above)
        QVERIFY(!base->style()->fontIfMade(0));
    // fontIfMade only looks and returns null if there is no font. Using font(0) here would make
    // the very font whose absence is checked.
    QVERIFY(!style->fontIfMade(0));
    // The name is listed before the font exists, so listing names must not be taken as proof that
    // it was made.
    QVERIFY(style->pluggedObjectNames().contains(QStringLiteral("bodyFont")));

    CStyleFont* font = nullptr;
    if (way == 0) {
        font = style->font(0);
    } else if (way == 1) {
        font = qobject_cast<CStyleFont*>(style->getPluggedObject(QStringLiteral("bodyFont")));
    } else {
        CStyle source(CEnums::ObjectTypeNone);
        style->copy(&source, false);
        // The copy itself has to make the font, so the test only looks for it.
        font = style->fontIfMade(0);
    }
    QVERIFY(font);
    QCOMPARE(style->font(0), font);
    QCOMPARE(style->getPluggedObject(QStringLiteral("bodyFont")), static_cast<QObject*>(font));
    QCOMPARE(font->ownerStyle(), style);
    // The fonts above are made with it, so that their changes reach it; the sibling's is not.
    for (const CBase* base : above)
        QVERIFY(base->style()->fontIfMade(0));
    QVERIFY(!sibling->style()->fontIfMade(0));
    QSignalSpy spy(font, &CStyleFont::sizeChanged);
    QVERIFY(page->style()->font(0)->setProperty(kFontSize, "23"));
    // The page's new size of 23 travels down through the group's font. In the copying case the
    // font has a size of its own, so it stays silent and does not become 23.
    QCOMPARE(spy.count(), inherits ? 1 : 0);
    QCOMPARE(font->property("size").toInt() == 23, inherits);
    QVERIFY(!sibling->style()->fontIfMade(0));
    // A font made late missed the signal but reads the current inherited size at once.
    QCOMPARE(sibling->style()->font(0)->property("size").toInt(), 23);
}

// A font that moves with its item must find fonts in all its new ancestors, or later changes there
// would have no path down to it.
void StylesTest::movedFontMakesTheFontsAbove()
{
    CProject project(nullptr, false);
    auto* first = new CPage();
    auto* second = new CPage();
    project.magazine()->insertChild(first, -1);
    project.magazine()->insertChild(second, -1);
    auto* group = new CBlockGroup(second);
    QVERIFY(group->style());
    auto* block = new CBlock(CBlock::DelegateArticle, first);
    // Setting the colour makes the block's font while it is still under the first page; the second
    // page and its group have none yet.
    QVERIFY(block->style()->font(0)->setProperty(kFontColor, "#ff0000"));
    QVERIFY(!second->style()->fontIfMade(0));
    QVERIFY(group->insertChild(first->takeChild(block->row()), -1));
    QVERIFY(group->style()->fontIfMade(0));
    QVERIFY(second->style()->fontIfMade(0));
    QSignalSpy spy(block->style()->font(0), &CStyleFont::sizeChanged);
    QVERIFY(second->style()->font(0)->setProperty(kFontSize, "27"));
    // The size is set on the page two levels up, so this one signal shows that the group's new
    // font passes it on.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(block->style()->font(0)->property("size").toInt(), 27);
    // The block's own colour came along with the move; only inherited values follow the new place.
    QCOMPARE(block->style()->font(0)->getProperty(kFontColor), QStringLiteral("#ff0000"));

    // Moved again, under a style with another size, the made font tells its new inherited size.
    QVERIFY(first->style()->font(0)->setProperty(kFontSize, "15"));
    // Drops the signal for 27, so that the count below covers the move alone.
    spy.clear();
    QVERIFY(first->insertChild(group->takeChild(block->row()), -1));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 15);
    QCOMPARE(block->style()->font(0)->property("size").toInt(), 15);
}

// Copying own values must not make fonts needlessly, neither in the target nor in the source.
void StylesTest::copiesOfOwnValuesLeaveFontsUnmade()
{
    CStyle plain(CEnums::ObjectTypeBlock);
    CStyle custom(CEnums::ObjectTypeBlock);
    QVERIFY(custom.font(0)->setProperty(kFontColor, "#00ff00"));

    CStyle unmade(CEnums::ObjectTypeNone);
    unmade.copy(&plain, true);
    QVERIFY(!unmade.fontIfMade(0));
    // A font never made has no own values: a made one loses its own.
    CStyle made(CEnums::ObjectTypeNone);
    made.copy(&custom, true);
    QCOMPARE(made.fontIfMade(0)->getProperty(kFontColor), QStringLiteral("#00ff00"));
    made.copy(&plain, true);
    // The font object stays once made, so pointers to it keep working; only its own values are
    // cleared.
    QVERIFY(made.fontIfMade(0));
    QVERIFY(!made.font(0)->isCustom());
    // Reading from the source twice has not made a font in it.
    QVERIFY(!plain.fontIfMade(0));
}

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(StylesTest)
#include "tst_styles.moc"
