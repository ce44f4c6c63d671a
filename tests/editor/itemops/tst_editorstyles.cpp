/*
 * Checks how styles travel in a live CEditor: pasted from one object to another, saved to
 * QSettings under a name, and applied from there to the whole magazine. Border width serves as the
 * marker in most checks, set to a known number on the source and looked for on the target. Changes
 * made through the editor must be single undo steps, while the tests' own preparations write to
 * the style objects directly. init() rebuilds the document before each row, but saved settings
 * last for the whole run.
 */
#include "../selection/SelectionFixture.h"

#include "CStyle.h"
#include "CStyleMagazine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

// Copied, spread and saved styles; the settings live in the test's own folder.
class TestEditorStyles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    CEditor* editor() const { return m_editor.get(); }
    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }
    int steps() const { return m_editor->undoStack()->count(); }
    CStyle* magazineStyle() const { return m_editor->magazine()->style(); }

    // Presses the box's button with this text once the user-style box is up.
    void pressInBox(const QString& text)
    {
        // Call this before the action that opens the box. The box blocks its caller in an event
        // loop of its own, and the zero timer fires inside that loop, when the box is the active
        // modal widget. The text has to equal the button's label exactly.
        QTimer::singleShot(0, this, [text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == text)
                    button->click();
            }
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void init() { QVERIFY(SelectionFixture::buildShowingPage1(editor())); }

    // The target decides as much as the source: a page's style is refused by a block but taken by
    // a group, and a block's style is taken by a page.
    void pasteStyle_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("a block's style onto a block") << "1 0" << "1 2" << true;
        QTest::newRow("a page's style onto a block") << "2" << "1 2" << false;
        QTest::newRow("a page's style onto a group") << "2" << "1 1" << true;
        QTest::newRow("the project's style onto a group") << "" << "1 1" << true;
        QTest::newRow("a block's style onto a page") << "1 0" << "3" << true;
    }

    void pasteStyle()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, pasted);
        // Marks the source with a width of 9, so the comparison after the paste can tell whether
        // the style arrived.
        at(source)->style()->setPageItemBorderWidth(9);
        if (auto* item = qobject_cast<CPageItem*>(at(source)))
            item->setIsStyled(true);
        editor()->setSelectedPath(source);
        editor()->findChild<QAction*>(QStringLiteral("actionCopy_style"))->trigger();
        editor()->setSelectedPath(target);
        const int oldWidth = at(target)->style()->pageItemBorderWidth();
        QCOMPARE(editor()->findChild<QAction*>(QStringLiteral("actionPaste_style"))->isEnabled(), pasted);
        const int before = steps();
        // Called even when the action is disabled, so the refusal has to hold in the method itself
        // and not just in the menu.
        editor()->pasteStyle();
        QCOMPARE(steps(), before + (pasted ? 1 : 0));
        QCOMPARE(at(target)->style()->pageItemBorderWidth() == 9, pasted);
        if (!pasted)
            return;
        // The count before the paste is also the index of the command it pushed.
        QCOMPARE(editor()->undoStack()->text(before), QStringLiteral("Paste style"));
        // The styled flag follows the kind of source: set when the source is a CPageItem, cleared
        // when it is not, as with the project.
        if (auto* item = qobject_cast<CPageItem*>(at(target)))
            QCOMPARE(item->isStyled(), qobject_cast<CPageItem*>(at(source)) != nullptr);
        editor()->undoStack()->undo();
        QCOMPARE(at(target)->style()->pageItemBorderWidth(), oldWidth);
    }

    // Applying a saved style is one step that undo reverts, project style included; nothing
    // is written before the push, and a missing key leaves its property.
    void saveAndApply()
    {
        // saveNewStyle() takes the style of the current object, so the block is selected first;
        // its width of 7 is what the settings must hold. The splash colour comes from the magazine
        // instead.
        editor()->setSelectedPath(QStringLiteral("1 0"));
        at(QStringLiteral("1 0"))->style()->setPageItemBorderWidth(7);
        editor()->magazine()->styleMagazine()->setSplashColor(QStringLiteral("#123456"));
        QVERIFY(editor()->saveNewStyle(QStringLiteral("mine")));
        {
            QSettings settings;
            QCOMPARE(settings.value(QStringLiteral("userStyles/mine/style/pageItemBorderWidth")).toString(),
                     QStringLiteral("7"));
            // Makes the saved style incomplete. The radius of 3.5 set below must then survive the
            // load, while the width goes from 1 to 7.
            settings.remove(QStringLiteral("userStyles/mine/style/pageItemBorderRadius"));
        }
        magazineStyle()->setPageItemBorderWidth(1);
        magazineStyle()->setPageItemBorderRadius(3.5);
        editor()->magazine()->styleMagazine()->setSplashColor(QStringLiteral("#abcdef"));

        const int before = steps();
        QVERIFY(editor()->loadNewSavedStyle(QStringLiteral("mine")));
        QCOMPARE(steps(), before + 1);
        QCOMPARE(editor()->undoStack()->text(before), QStringLiteral("Set magazine style"));
        QCOMPARE(magazineStyle()->pageItemBorderWidth(), 7);
        QCOMPARE(magazineStyle()->pageItemBorderRadius(), 3.5);
        // The applied style also reaches a block on another page.
        QCOMPARE(at(QStringLiteral("2 0"))->style()->pageItemBorderWidth(), 7);
        QCOMPARE(editor()->magazine()->styleMagazine()->splashColor(), QStringLiteral("#123456"));
        editor()->undoStack()->undo();
        QCOMPARE(magazineStyle()->pageItemBorderWidth(), 1);
        QCOMPARE(editor()->magazine()->styleMagazine()->splashColor(), QStringLiteral("#abcdef"));
        QVERIFY(!editor()->loadNewSavedStyle(QStringLiteral("missing")));
        QCOMPARE(steps(), before + 1);
    }

    // The name becomes part of a settings key, as in userStyles/mine/style. A slash in it would
    // open a further group, so such names are refused.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "mine" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(editor()->saveNewStyle(name), valid);
        QCOMPARE(QSettings().childGroups().contains(QStringLiteral("a")), false);
    }

    // User styles named like other settings groups live apart from them; deleting one leaves those.
    void userStylesKeepOtherGroups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("window") << "Window";
        QTest::newRow("default style") << "defaultStyle";
    }

    void userStylesKeepOtherGroups()
    {
        QFETCH(QString, name);
        QSettings().setValue(name + QStringLiteral("/keep"), QStringLiteral("yes"));
        QVERIFY(editor()->saveNewStyle(name));
        QCOMPARE(QSettings().value(name + QStringLiteral("/keep")).toString(), QStringLiteral("yes"));
        // A QPointer turns null when the action is destroyed, which is how the deletion is noticed
        // below.
        QPointer<QAction> action = editor()->addUserStyleAction(name);
        pressInBox(QStringLiteral("Delete"));
        action->trigger();
        // The action goes by deferred deletion, which would otherwise wait for the event loop, so
        // the pending delete events are delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(action.isNull());
        QSettings settings;
        QCOMPARE(settings.value(name + QStringLiteral("/keep")).toString(), QStringLiteral("yes"));
        // Entered after the root key is read, since keys are relative to the group from here on.
        settings.beginGroup(QStringLiteral("userStyles"));
        QVERIFY(!settings.childGroups().contains(name));
    }
};

QTEST_MAIN(TestEditorStyles)
#include "tst_editorstyles.moc"
