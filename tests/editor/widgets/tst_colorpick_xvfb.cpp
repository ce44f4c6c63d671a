/*
 * Drives a colour pick with real mouse events sent by the external program xdotool, so the whole
 * path from click to stored colour is exercised. The dialog holds up the test function while it is
 * open, so a timer started beforehand finds it, launches xdotool and closes it again. What
 * happened meanwhile is gathered in local variables and compared once the field's call has
 * returned. A second, independent test only saves a picture of the character map.
 */
#include "CIconProvider.h"
#include "TestHelpers.h"
#include "CCharacterMap.h"
#include "CColorDialog.h"
#include "CColorWidget.h"
#include "CIconedButton.h"
#include "FakeEditor.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// A real pick from the screen under Xvfb: the colour field opens its dialog, a click on the
// eye-dropper and then on a window filled with one colour brings that colour into the field.

namespace {

using TestHelpers::artefacts;

QString number(int value)
{
    return QString::number(value);
}

} // namespace

class TestColorPick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here, in the set-up function, keeps the other test functions from running.
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("xdotool is missing: run scripts/setup-deps.sh");
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test runs under Xvfb");
        CIconProvider::ensureResources();
    }

    void pickFromAnotherWindow()
    {
        FakeEditor editor;
        // Hues run from 0 to 330 in steps of ten, which stays below the 360 that fromHsv accepts
        // as its limit. Colours and names are appended in pairs so that equal indexes belong
        // together.
        for (int i = 0; i < 34; ++i) {
            editor.systemColors << QColor::fromHsv(i * 10, 180, 220).name(QColor::HexArgb);
            editor.systemColorsNames << QStringLiteral("Colour %1").arg(i);
        }
        IEditor::instance = &editor;

        QWidget target(nullptr, Qt::FramelessWindowHint);
        target.setAutoFillBackground(true);
        QPalette palette = target.palette();
        palette.setColor(QPalette::Window, QColor(QStringLiteral("#3366cc")));
        target.setPalette(palette);
        // The target covers x from 1200 to 1599 and the form x from 100 to 399, so neither hides
        // the other and the second click lands on the target.
        target.setGeometry(1200, 300, 400, 400);
        target.show();

        QWidget form(nullptr, Qt::FramelessWindowHint);
        auto* layout = new QHBoxLayout(&form);
        auto* field = new CColorWidget(&form);
        auto* image = new CIconedButton(&form);
        image->setFixedSize(40, 40);
        image->setImageFileName(QStringLiteral("icon:camera"));
        layout->addWidget(field);
        layout->addWidget(image);
        form.setGeometry(100, 100, 300, 60);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Opaque white differs from the target's colour, so the final comparison cannot pass on
        // the starting value.
        field->setColor(QStringLiteral("#ffffffff"));
        QTest::qWait(200);

        QList<bool> picks;
        QProcess xdotool;
        bool pickedInDialog = false;
        // Must be armed before showCollorPicker, because the statements after that call run only
        // when the dialog has gone.
        QTimer::singleShot(300, [&] {
            CColorDialog* dialog = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<CColorDialog*>(widget); found && found->isVisible())
                    dialog = found;
            QVERIFY(dialog);
            connect(dialog, &CColorDialog::pickColor, dialog, [&picks](bool pick) { picks << pick; });
            QVERIFY(dialog->grab().save(artefacts() + QStringLiteral("/colordialog-table.png")));
            auto* dropper = dialog->findChild<QToolButton*>(QStringLiteral("eyeDropper"));
            // xdotool works in screen coordinates, so both widget centres are mapped to global
            // positions.
            const QPoint at = dropper->mapToGlobal(dropper->rect().center());
            const QPoint on = target.mapToGlobal(target.rect().center());
            // Started without waiting: this process has to keep handling events while the clicks
            // arrive. The sleeps give it time to react between one step and the next.
            xdotool.start(QStringLiteral("xdotool"),
                          {"mousemove", number(at.x()), number(at.y()), "sleep", "0.3", "click", "1", "sleep", "0.3",
                           "mousemove", number(on.x()), number(on.y()), "sleep", "0.3", "click", "1", "sleep",
                           "0.5"});
            // With the dialog as context object the connection ends with the dialog, so the
            // captured pointer is not used after its destruction.
            connect(&xdotool, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), dialog,
                    [&pickedInDialog, dialog] {
                        // The colour is read before the close below, while the dialog surely
                        // exists.
                        pickedInDialog = dialog->color() == QColor(QStringLiteral("#3366cc"));
                        QApplication::primaryScreen()->grabWindow(0).save(artefacts()
                                                                          + QStringLiteral("/colorpick-after.png"));
                        // Ends the wait inside showCollorPicker and lets the checks after it run.
                        dialog->close();
                    });
        });
        field->showCollorPicker();
        QCOMPARE(xdotool.exitCode(), 0);
        // One pick gives one pair: true as it starts, false as it ends. The editor has to see the
        // same pair.
        QCOMPARE(picks, QList<bool>({true, false}));
        QCOMPARE(editor.blocksVisibleCalls, QList<bool>({true, false}));
        QVERIFY(pickedInDialog);
        QCOMPARE(field->color(), QStringLiteral("#ff3366cc"));
        // The text comes back without the "icon:" prefix that was passed in.
        QCOMPARE(image->text(), QStringLiteral("camera"));
        QVERIFY(image->haveImage());
        IEditor::instance = nullptr;
    }

    void glyphPickerScreenshot()
    {
        // Only the exposure of the window and the saving of the picture are checked; its content
        // is left for a person to look at.
        CCharacterMap map;
        map.move(0, 0);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QTest::qWait(200);
        QVERIFY(map.grab().save(artefacts() + QStringLiteral("/glyphpicker.png")));
    }
};

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// rather than in a header.
QTEST_MAIN(TestColorPick)
#include "tst_colorpick_xvfb.moc"
