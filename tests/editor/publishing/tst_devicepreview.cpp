/*
 * Checks that a choice made on the editor window, be it a device, the default ratio, an
 * orientation or a new project size, reaches the preview size, the device settings, the toolbar
 * buttons and the magazine together. The tests share the one editor that initTestCase starts, so
 * init first puts back the project values and the device list that they change. Most tests trigger
 * the window's own actions and then read the result back through the helpers. The last two save a
 * project, build another one in between and open the first again, to see which preview comes back.
 */
#include "ProjectFilesFixture.h"

#include "CActionGroup.h"
#include "CDeviceList.h"
#include "CEditorProperties.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The emulated device, the preview size and the orientation on the real window.
class TestDevicePreview : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture f;

    // QLatin1String wraps the pointer without copying, so the name must stay alive during the
    // lookup. The result is null if the window has no such child, and the tests use it unchecked.
    QAction* action(const char* name) const { return f.editor->findChild<QAction*>(QLatin1String(name)); }
    QToolButton* button(const char* name) const { return f.editor->findChild<QToolButton*>(QLatin1String(name)); }
    CMagazine* magazine() const { return f.editor->magazine(); }

    // The device entries of the "Preview Device" menu, in menu order.
    QList<QAction*> deviceActions() const
    {
        // Gathered from the menus at every call instead of being kept, because init and one of the
        // tests hand the editor a new device list.
        QList<QAction*> actions;
        for (QMenu* menu : f.editor->deviceMenus())
            actions << menu->actions();
        return actions;
    }
    // An entry reads like "Phone (640 x 360 dp)". Matching the name together with " (" keeps
    // "Pixel 8" from finding "Pixel 8 Pro (...". Gives null if no entry fits.
    QAction* deviceAction(const QString& name) const
    {
        for (QAction* entry : deviceActions()) {
            if (entry->text().startsWith(name + QStringLiteral(" (")))
                return entry;
        }
        return nullptr;
    }
    QStringList checkedDevices() const
    {
        QStringList names;
        for (QAction* entry : deviceActions()) {
            if (entry->isChecked())
                names << entry->text();
        }
        return names;
    }
    void setProjectSize(int width, int height)
    {
        // These are two separate changes, so the magazine passes through a mixed size: going from
        // 1280 x 720 to 600 x 1000 it is 600 x 720 for a moment.
        magazine()->setWidth(width);
        magazine()->setHeight(height);
    }
    QSize preview() const { return QSize(f.editor->previewWidth(), f.editor->previewHeight()); }

private slots:
    void initTestCase()
    {
        f.start();
        QVERIFY(!f.editor->deviceMenus().isEmpty());
    }
    void cleanupTestCase() { f.stop(); }

    void init()
    {
        // The fixture's editor lives through all the tests, so a target device, a size or a fixed
        // orientation left by one test would change the preview in the next.
        magazine()->setTargetDevice(QString());
        magazine()->setAllowOrientation(CMagazine::ProjectOrientationBoth);
        setProjectSize(1280, 720);
        // Needed after sevenFieldLineGivesTheDefaultStatusBar, which swaps the list for one with a
        // single phone; without this the later tests would not find "Pixel 8".
        f.editor->setDeviceList(CDeviceList::load().table());
    }

    void deviceChoiceFillsTheSettings()
    {
        deviceAction(QStringLiteral("Pixel 8"))->trigger();
        // Smaller and larger side are compared, so the check holds whichever way round the device
        // is previewed.
        QCOMPARE(qMin(preview().width(), preview().height()), 1080);
        QCOMPARE(qMax(preview().width(), preview().height()), 2400);
        CEditorProperties* properties = f.editor->properties();
        // The settings hold density-independent sizes, not pixels: 1080 / 2.625 is 411.4 and 2400
        // / 2.625 is 914.3, which the list gives as 412 and 915.
        QCOMPARE(properties->deviceWidth(), 412);
        QCOMPARE(properties->deviceHeight(), 915);
        QCOMPARE(properties->deviceDensity(), 2.625);
        QCOMPARE(properties->deviceOs(), 2);
        QCOMPARE(properties->deviceStatusBar(), 24);
        QCOMPARE(properties->deviceMockup(), QString());
        QVERIFY(button("buttonDevicePreview")->styleSheet().contains(QLatin1String("#0381ef")));
        QCOMPARE(button("buttonDevicePreview")->toolTip(), QStringLiteral("Preview Device: Pixel 8"));
        QCOMPARE(button("buttonDeviceOs")->toolTip(), QStringLiteral("Previewed OS: Android"));
        QCOMPARE(magazine()->os(), QStringLiteral("android"));
        QCOMPARE(CContentController::m_instance->displayFont(), QStringLiteral("Roboto"));
        QCOMPARE(CContentController::m_instance->displayFontSerif(), QStringLiteral("Noto Serif"));
        QCOMPARE(f.editor->previewDeviceName(), QStringLiteral("Pixel 8"));
        QVERIFY(!action("actionDefault_ratio")->isChecked());
    }

    void sevenFieldLineGivesTheDefaultStatusBar()
    {
        // The seven fields of the phone line are its name, 1280 x 720 pixels, 640 x 360 dp, then 2
        // and 2. The density agrees with the sizes, as 1280 / 640 is 2. No field is left for a
        // status bar or a mockup.
        f.editor->setDeviceList(CDeviceList::parse("Android////\nPhone/1280/720/640/360/2/2\n").table());
        // Values from an earlier device, set on purpose: applying the phone must replace 33 by the
        // default of 20 and clear the mockup, not leave them as they are.
        f.editor->properties()->setDeviceStatusBar(33);
        f.editor->properties()->setDeviceMockup(QStringLiteral("old.png"));
        // The device is applied by the full text of its menu entry, while previewDeviceName gives
        // back the bare name.
        f.editor->applyDevice(QStringLiteral("Phone (640 x 360 dp)"));
        QCOMPARE(f.editor->properties()->deviceStatusBar(), 20);
        QCOMPARE(f.editor->properties()->deviceMockup(), QString());
        QCOMPARE(f.editor->properties()->deviceWidth(), 640);
        QCOMPARE(f.editor->properties()->deviceDensity(), 2.0);
        QCOMPARE(f.editor->previewDeviceName(), QStringLiteral("Phone"));
        QCOMPARE(qMax(preview().width(), preview().height()), 1280);
    }

    void onlyTheChosenDeviceIsChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("iPhone 15, not its larger siblings") << QStringLiteral("iPhone 15");
        QTest::newRow("Pixel 8, not Pixel 8 Pro") << QStringLiteral("Pixel 8");
    }
    void onlyTheChosenDeviceIsChecked()
    {
        QFETCH(QString, name);
        QAction* entry = deviceAction(name);
        QVERIFY(entry);
        entry->trigger();
        // Comparing the whole list catches a sibling that is checked as well, which a look at the
        // chosen entry alone would miss.
        QCOMPARE(checkedDevices(), QStringList{entry->text()});
    }

    void defaultRatioFollowsTheTargetDevice_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("defaultChecked");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("os");
        QTest::newRow("no target: the project's own size") << QString() << QStringLiteral("Default ratio") << true
                                                           << QSize(1280, 720) << QStringLiteral("android");
        // The target is given here with its dp size, as in the menu. The project is wider than
        // high, so the phone is expected lying down, with the 2556 side as its width.
        QTest::newRow("a listed target is emulated")
            << QStringLiteral("iPhone 15 (393 x 852 dp)") << QStringLiteral("iPhone 15") << false << QSize(2556, 1179)
            << QStringLiteral("ios");
        QTest::newRow("an unknown target falls back") << QStringLiteral("Nokia 3310") << QStringLiteral("Default ratio")
                                                      << true << QSize(1280, 720) << QStringLiteral("android");
    }
    void defaultRatioFollowsTheTargetDevice()
    {
        QFETCH(QString, target);
        QFETCH(QString, device);
        QFETCH(bool, defaultChecked);
        QFETCH(QSize, size);
        QFETCH(QString, os);
        // Starting from an emulated device makes the default ratio a real change, with a device
        // name, size and check mark to replace.
        deviceAction(QStringLiteral("Pixel 8"))->trigger();
        magazine()->setTargetDevice(target);
        action("actionDefault_ratio")->trigger();
        QCOMPARE(f.editor->previewDeviceName(), device);
        // Triggering the action does not mean that it stays checked: with a listed target the
        // preview is that device, and the action must end up unchecked.
        QCOMPARE(action("actionDefault_ratio")->isChecked(), defaultChecked);
        // 1280 x 720 without orientation: landscape is the project's own.
        QVERIFY(action("actionLandscapeOrientation")->isChecked());
        QCOMPARE(preview(), size);
        QCOMPARE(magazine()->os(), os);
        if (defaultChecked) {
            QCOMPARE(button("buttonDevicePreview")->toolTip(), QStringLiteral("Preview Device: Default"));
            QCOMPARE(CContentController::m_instance->displayFont(), QStringLiteral("Roboto"));
            QVERIFY(checkedDevices().isEmpty());
        }
    }

    void orientation_data()
    {
        QTest::addColumn<QSize>("project");
        QTest::addColumn<int>("allow");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("rotate");
        // When the project may turn, the choice of landscape is passed on as a rotation:
        // rotateMagazine becomes true and the preview keeps the project's 600 x 1000.
        QTest::newRow("portrait project turning with the device, landscape chosen")
            << QSize(600, 1000) << 1 << "actionLandscapeOrientation" << QSize(600, 1000) << true;
        // At a fixed orientation nothing rotates, so the preview swaps its sides instead, from 600
        // x 1000 to 1000 x 600, and rotateMagazine is false.
        QTest::newRow("portrait project at a fixed orientation, landscape chosen")
            << QSize(600, 1000) << 0 << "actionLandscapeOrientation" << QSize(1000, 600) << false;
        // Equal sides give no hint of an orientation and look the same when swapped, so these two
        // rows rest on the rotation flag and the signals.
        QTest::newRow("square project turning, landscape chosen")
            << QSize(800, 800) << 1 << "actionLandscapeOrientation" << QSize(800, 800) << true;
        QTest::newRow("square project turning, portrait chosen")
            << QSize(800, 800) << 1 << "actionPortraitOrientation" << QSize(800, 800) << true;
    }
    void orientation()
    {
        QFETCH(QSize, project);
        QFETCH(int, allow);
        QFETCH(QString, orientation);
        QFETCH(QSize, expected);
        QFETCH(bool, rotate);
        setProjectSize(project.width(), project.height());
        // From a known rotation, so that a change is seen.
        f.editor->setRotateMagazine(!rotate);
        // The spies start after the rotation has been preset, so that setup step is not counted
        // and the one change expected below belongs to the choice.
        QSignalSpy rotations(f.editor.get(), &CEditor::rotateMagazineChanged);
        QSignalSpy widths(f.editor.get(), &CEditor::previewWidthChanged);
        QSignalSpy heights(f.editor.get(), &CEditor::previewHeightChanged);
        magazine()->setAllowOrientationValue(allow);
        // The temporary from toLatin1 lives until the end of this statement, which is long enough
        // because the name is used inside the call.
        QAction* chosen = action(orientation.toLatin1().constData());
        // A second choice of the checked action is still a choice: run it through the group.
        if (chosen->isChecked())
            f.editor->whenOrientationChanged(f.editor->orientationGroup()->checkedActionId());
        else
            chosen->trigger();
        QCOMPARE(preview(), expected);
        QCOMPARE(f.editor->rotateMagazine(), rotate);
        QCOMPARE(rotations.count(), 1);
        // Width and height are announced in pairs, and at least once even where the size stays the
        // same, as in the first row.
        QCOMPARE(widths.count(), heights.count());
        QVERIFY(widths.count() >= 1);
        // The same choice again changes no rotation, yet tells the size.
        f.editor->setupPreviewSize();
        QCOMPARE(rotations.count(), 1);
        QCOMPARE(widths.count(), heights.count());
        // The signal carries the new width as its argument; in the fixed row the last one has to
        // say 1000.
        QCOMPARE(widths.constLast().at(0).toInt(), expected.width());
    }

    void projectSizeChangeReturnsToTheProject()
    {
        deviceAction(QStringLiteral("Pixel 8"))->trigger();
        // Created after the device was chosen, so that the signals of that choice do not add to
        // the count of two.
        QSignalSpy widths(f.editor.get(), &CEditor::previewWidthChanged);
        magazine()->setWidth(600);
        magazine()->setHeight(1000);
        // One run of the preview size per change: the programmatic check of the orientation adds none.
        QCOMPARE(widths.count(), 2);
        // A new project size ends the emulation: no device stays checked and the preview follows
        // the project, not the Pixel 8.
        QVERIFY(checkedDevices().isEmpty());
        QCOMPARE(preview(), QSize(600, 1000));
        QVERIFY(action("actionPortraitOrientation")->isChecked());
        QCOMPARE(button("buttonDevicePortrait")->toolTip(), action("actionPortraitOrientation")->text() + " (default)");
        QCOMPARE(button("buttonDeviceLandscape")->toolTip(), action("actionLandscapeOrientation")->text());
        // With a height of 1000, a width of 1400 turns the project from portrait to landscape, so
        // the " (default)" mark and the checked action both have to move.
        magazine()->setWidth(1400);
        QCOMPARE(button("buttonDeviceLandscape")->toolTip(),
                 action("actionLandscapeOrientation")->text() + " (default)");
        QVERIFY(action("actionLandscapeOrientation")->isChecked());
        QCOMPARE(preview(), QSize(1400, 1000));
    }

    // The device and orientation the author chose come back with the project's file; a device
    // the project targets stays the project's.
    void reopenedProjectKeepsThePreviewChoice_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expectedDevice");
        QTest::newRow("an iPad in landscape") << "" << "iPad Air 11-inch M2" << "iPad Air 11-inch M2";
        QTest::newRow("the project's own size in landscape") << "" << "" << "Default ratio";
        QTest::newRow("a targeted device keeps, the orientation comes back")
            << "Pixel 8" << "iPad Air 11-inch M2" << "Pixel 8";
    }
    void reopenedProjectKeepsThePreviewChoice()
    {
        QFETCH(QString, target);
        QFETCH(QString, device);
        QFETCH(QString, expectedDevice);
        f.build(2);
        // A portrait project at a fixed orientation makes landscape the unusual choice, one that
        // the project's own size could not bring back by itself.
        setProjectSize(768, 1024);
        magazine()->setAllowOrientationValue(0);
        magazine()->setTargetDevice(target);
        const QString file = f.path(QStringLiteral("choice.vxa"));
        QVERIFY(f.saveAs(file));
        // The choice is made after saveAs, and the test does not save this project again, so the
        // choice must be kept without another explicit save.
        if (device.isEmpty())
            action("actionDefault_ratio")->trigger();
        else
            deviceAction(device)->trigger();
        action("actionLandscapeOrientation")->trigger();
        const QSize chosen = preview();
        QVERIFY(chosen.width() > chosen.height());

        // Another project, previewed another way, in between.
        f.build(1);
        QVERIFY(f.saveAs(f.path(QStringLiteral("other.vxa"))));
        // Leaves the editor on another device in portrait, so that neither the expected device nor
        // landscape can simply be left over when the file is opened.
        deviceAction(QStringLiteral("Pixel 8"))->trigger();
        action("actionPortraitOrientation")->trigger();
        QVERIFY(f.open(file).isEmpty());
        QCOMPARE(f.editor->previewDeviceName(), expectedDevice);
        QVERIFY(action("actionLandscapeOrientation")->isChecked());
        // With a target the preview returns to the target's size, not to that of the iPad chosen
        // before, so there the landscape shape is the common ground.
        if (target.isEmpty())
            QCOMPARE(preview(), chosen);
        QVERIFY(preview().width() > preview().height());
    }

    void openedProjectPreviewsItsTargetDevice()
    {
        f.build(2);
        magazine()->setTargetDevice(QStringLiteral("Pixel 8"));
        const QString file = f.path(QStringLiteral("target.vxa"));
        QVERIFY(f.saveAs(file));
        f.build(1);
        // An empty name brings the preview back to the default ratio, so the Pixel 8 seen after
        // opening must come from the file's target.
        f.editor->applyDevice(QString());
        QCOMPARE(f.editor->previewDeviceName(), QStringLiteral("Default ratio"));
        // The list tells which modal boxes came up while opening; an entry in it would mean that
        // the file did not open quietly.
        const QList<ModalAnswerer::Seen> boxes = f.open(file);
        QVERIFY(boxes.isEmpty());
        QCOMPARE(magazine()->targetDevice(), QStringLiteral("Pixel 8"));
        QCOMPARE(f.editor->previewDeviceName(), QStringLiteral("Pixel 8"));
        QCOMPARE(checkedDevices(), QStringList{deviceAction(QStringLiteral("Pixel 8"))->text()});
    }
};

QTEST_MAIN(TestDevicePreview)
#include "tst_devicepreview.moc"
