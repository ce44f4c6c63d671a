#include "CTypingRun.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

// The typing in a field that edits the document: one run is one undo step, and the field's undo
// and redo keys are the window's.
class TestTypingRun : public QObject
{
    Q_OBJECT

private slots:
    void undoKeys_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("watched");
        QTest::newRow("a line that edits the document gives its keys to the window") << false << true;
        QTest::newRow("a text box that edits the document gives its keys to the window") << true << true;
        QTest::newRow("any other line keeps its own undo") << false << false;
    }

    void undoKeys()
    {
        QFETCH(bool, plain);
        QFETCH(bool, watched);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* field = plain ? static_cast<QWidget*>(new QPlainTextEdit) : new QLineEdit;
        layout->addWidget(field);
        const auto text = [&] {
            return plain ? static_cast<QPlainTextEdit*>(field)->toPlainText() : static_cast<QLineEdit*>(field)->text();
        };
        int undos = 0;
        int redos = 0;
        auto* undo = new QAction(&window);
        undo->setShortcut(QKeySequence::Undo);
        connect(undo, &QAction::triggered, &window, [&] { ++undos; });
        auto* redo = new QAction(&window);
        redo->setShortcut(QKeySequence::keyBindings(QKeySequence::Redo).value(0));
        connect(redo, &QAction::triggered, &window, [&] { ++redos; });
        window.addActions({undo, redo});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        if (watched)
            CTypingRun::watch(field);
        QTest::keyClicks(field, QStringLiteral("abc"));
        QCOMPARE(text(), QStringLiteral("abc"));

        QTest::keySequence(field, QKeySequence::Undo);
        QTest::keySequence(field, QKeySequence::keyBindings(QKeySequence::Redo).value(0));
        if (!watched) {
            QCOMPARE(undos + redos, 0);
            QCOMPARE(text(), QStringLiteral("abc"));
            QTest::keySequence(field, QKeySequence::Undo);
            QCOMPARE(text(), QString());
            return;
        }
        QCOMPARE(undos, 1);
        QCOMPARE(redos, 1);
        QCOMPARE(text(), QStringLiteral("abc"));
        // With nothing to undo in the window, the field does not undo by its own history either.
        undo->setEnabled(false);
        QTest::keySequence(field, QKeySequence::Undo);
        QCOMPARE(text(), QStringLiteral("abc"));
    }

    void runs()
    {
        QLineEdit field;
        QLineEdit other;
        const quint64 first = CTypingRun::of(&field);
        QVERIFY(first != 0);
        QCOMPARE(CTypingRun::of(&field), first);
        QVERIFY(CTypingRun::of(&other) != first);
        // A save or an undo ends every run: what is typed next is a step of its own.
        CTypingRun::endAll();
        const quint64 second = CTypingRun::of(&field);
        QVERIFY(second != first);
        QCOMPARE(CTypingRun::of(&field), second);
        // Leaving the field ends its run.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(&field, &out);
        QVERIFY(CTypingRun::of(&field) != second);
        QWidget box;
        QCOMPARE(CTypingRun::of(&box), quint64(0));
    }
};

QTEST_MAIN(TestTypingRun)
#include "tst_typingrun.moc"
