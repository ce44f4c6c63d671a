#include "CChoicePopup.h"
#include "CScriptAdaptor.h"
#include "CScriptsEditor.h"
#include "CScriptsModel.h"
#include "DuplicatedPages.h"
#include "ui_CScriptsEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

// The Actions panel's Target cell in the real main window on a project of 101 pages of one name,
// made with the editor's Duplicate: the chooser opens inside the screen with the panel at the
// bottom of the window, shows every page told apart by its number, filters as the author types
// and moves with the arrows.
class TargetChooserTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;
    std::unique_ptr<CEditor> m_editor;

private slots:
    void initTestCase()
    {
        const QString error = DuplicatedPages::startShown(m_settings, &m_editor, 101);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void theChooserReachesEveryPage()
    {
        const QModelIndex cell = DuplicatedPages::newTargetCell(m_editor.get());
        QVERIFY(cell.isValid());
        CScriptsEditor* panel = m_editor->scriptsEditor();
        QTableView* table = panel->form()->scriptTable;
        table->edit(cell);
        QPointer<CChoicePopup> popup;
        QTRY_VERIFY((popup = qobject_cast<CChoicePopup*>(QApplication::activePopupWidget())) != nullptr);
        QTRY_VERIFY(popup->isVisible());

        // On the screen, whole, next to its cell.
        const QRect screen = popup->screen()->availableGeometry();
        QVERIFY2(screen.contains(popup->frameGeometry()),
                 qPrintable(QStringLiteral("popup %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(popup->x())
                                .arg(popup->y())
                                .arg(popup->width())
                                .arg(popup->height())
                                .arg(screen.width())
                                .arg(screen.height())));

        // Every page is there, and the 101 of one name are told apart by their numbers.
        const QAbstractItemModel* choices = popup->list()->model();
        QSet<QString> pages;
        for (int top = 0; top < choices->rowCount(); ++top) {
            const QString text = choices->index(top, 0).data().toString();
            if (text.startsWith(QLatin1String("Page 1")))
                pages.insert(text);
        }
        QCOMPARE(pages.size(), 101);
        for (int number : {1, 2, 57, 101})
            QVERIFY2(pages.contains(QStringLiteral("Page 1 (%1)").arg(number)), qPrintable(QString::number(number)));

        // Typing finds a page by its number; the arrows move to its text and back.
        CPage* page57 = m_editor->magazine()->pageAtAbs(57);
        QTest::keyClicks(popup->filterLine(), QStringLiteral("(57)"));
        QCOMPARE(popup->shownCount(), 2);
        QCOMPARE(popup->currentValue(), QVariant(uint(page57->id())));
        QTest::keyClick(popup->filterLine(), Qt::Key_Down);
        QCOMPARE(popup->currentValue(), QVariant(uint(DuplicatedPages::start(m_editor.get(), 57)->id())));
        QTest::keyClick(popup->filterLine(), Qt::Key_Up);
        QCOMPARE(popup->currentValue(), QVariant(uint(page57->id())));
        QTest::keyClick(popup->filterLine(), Qt::Key_Return);
        // The popup goes with its editor once the choice is written.
        QTRY_VERIFY(!popup || !popup->isVisible());
        QTRY_COMPARE(DuplicatedPages::start(m_editor.get(), 1)->scriptAdaptor()->entries().value(0).target().id(), page57->id());
        // The table names the chosen page as the chooser did.
        QTRY_COMPARE(cell.data().toString(), QStringLiteral("Page 1 (57)"));
    }
};

QTEST_MAIN(TargetChooserTest)
#include "tst_targetchooser.moc"
