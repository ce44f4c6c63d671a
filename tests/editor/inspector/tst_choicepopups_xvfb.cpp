#include "CChoiceBox.h"
#include "EditorStartup.h"
#include "PanelFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

#include <memory>

// The panel's choice lists under the editor's look, on the X server: none makes its popup while the panel is
// built and shown, each is as wide as a QComboBox kept to a few characters, and a popup made
// on the first opening lists the entries in the box's font and style and sets the choice.

namespace {

bool hasPopup(const QComboBox* box)
{
    for (const QObject* child : box->children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            return true;
    }
    return false;
}

// A plain QComboBox beside `box`, with its entries, font and icon size, sized as the panel
// sized its lists before they sized themselves.
std::unique_ptr<QComboBox> plainTwin(const QComboBox* box, bool narrow)
{
    auto twin = std::make_unique<QComboBox>(box->parentWidget());
    twin->setFont(box->font());
    twin->setIconSize(box->iconSize());
    twin->setEditable(box->isEditable());
    for (int i = 0; i < box->count(); ++i)
        twin->addItem(box->itemIcon(i), box->itemText(i), box->itemData(i));
    if (narrow) {
        twin->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        twin->setMinimumContentsLength(CChoiceBox::defaultFitLength);
    }
    return twin;
}

void showPanel(PanelFixture& f)
{
    f.panel->resize(360, 900);
    f.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.panel.get()));
}

} // namespace

class tst_ChoicePopupsXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EditorStartup::applyLook(qApp); }

    void noListMakesItsPopupBeforeItOpens()
    {
        PanelFixture f;
        showPanel(f);
        f.select(f.page);
        f.select(f.magazine);
        const QList<CChoiceBox*> lists = f.panel->findChildren<CChoiceBox*>();
        QVERIFY(lists.size() >= 40);
        for (const CChoiceBox* list : lists)
            QVERIFY2(!hasPopup(list), qPrintable(list->objectName()));
    }

    // The panel's own lists and the widget inspector's, built later from plain combo boxes.
    void everyListIsAsWideAsAListKeptToFewCharacters()
    {
        PanelFixture f;
        f.panel->widgetInspector();
        showPanel(f);
        const QList<QComboBox*> lists = f.panel->findChildren<QComboBox*>();
        QVERIFY(lists.size() >= 80);
        for (const QComboBox* list : lists) {
            if (list->inherits("QFontComboBox"))
                continue; // a family list of its own kind, sized by the panel as before
            const auto twin = plainTwin(list, true);
            QVERIFY2(list->sizeHint() == twin->sizeHint(), qPrintable(list->objectName()));
            QVERIFY2(list->minimumSizeHint() == twin->minimumSizeHint(), qPrintable(list->objectName()));
        }
    }

    void aListMadeItsPopupOnFirstOpening_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("fontChanged");
        QTest::newRow("a project list, its page moved into its tab") << "magazineStyleBlockResizeAnimation" << false;
        QTest::newRow("a fill list, its page built in place") << "stylePageItemGradientType" << false;
        QTest::newRow("a list whose page font changed before the opening") << "magazineRatioFillMode" << true;
    }

    void aListMadeItsPopupOnFirstOpening()
    {
        QFETCH(QString, list);
        QFETCH(bool, fontChanged);
        PanelFixture f;
        showPanel(f);
        auto* box = f.panel->findChild<CChoiceBox*>(list);
        QVERIFY(box);
        QVERIFY(box->count() > 1);
        if (fontChanged) {
            QFont larger = box->parentWidget()->font();
            larger.setPointSize(larger.pointSize() + 5);
            box->parentWidget()->setFont(larger);
        }
        QVERIFY(!box->popupMade());
        const auto twin = plainTwin(box, false);
        twin->showPopup();
        QTRY_VERIFY(twin->view()->isVisible());
        twin->hidePopup();

        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QVERIFY(box->popupMade());
        QCOMPARE(box->view()->model()->rowCount(), box->count());
        QCOMPARE(box->view()->font(), box->font());
        QCOMPARE(box->view()->font(), twin->view()->font());
        QCOMPARE(QString::fromLatin1(box->view()->itemDelegate()->metaObject()->className()),
                 QString::fromLatin1(twin->view()->itemDelegate()->metaObject()->className()));
        QCOMPARE(box->view()->window()->style(), twin->view()->window()->style());

        const int chosen = box->currentIndex() == 1 ? 0 : 1;
        box->view()->setCurrentIndex(box->view()->model()->index(chosen, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), chosen);
    }
};

QTEST_MAIN(tst_ChoicePopupsXvfb)
#include "tst_choicepopups_xvfb.moc"
