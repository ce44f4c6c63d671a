/*
 * Checks a guard that marks a QObject with dynamic properties to tell whether a change comes from
 * the program, from the user or as a reaction to a user's command. The reason is read back from
 * two boolean properties, and a guard sets one of them for its own lifetime. setProgrammatically
 * and setFromUser put such a mark around a property write or a command. A fake editor with its own
 * undo stack is installed before each test, so commands run without the real one.
 */
#include "CEditorUtils.h"
#include "CUndoCommand.h"
#include "FakeEditor.h"
#include "IEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using Guard = CEditorUtils::ChangeHelper;

namespace {

// A command whose redo runs a probe; it reports its own deletion.
class ProbeCommand : public CUndoCommand
{
public:
    ProbeCommand(std::function<void()> probe, bool* deleted) : m_probe(std::move(probe)), m_deleted(deleted) {}
    ~ProbeCommand() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

protected:
    // Pushing a command runs its redo at once, so the probe sees the marks in force during
    // setFromUser.
    void redoImplementation() override { m_probe(); }

private:
    std::function<void()> m_probe;
    bool* m_deleted;
};

// How a mark stands on an object before a test: never set, false or true.
enum MarkState { Absent, False, True };

// Absent leaves the property undeclared, while False creates it with the value false; getReason
// has to treat both alike.
void applyMark(QObject* object, const char* mark, MarkState state)
{
    if (state != Absent)
        object->setProperty(mark, state == True);
}

} // namespace

// Needed to carry the enum in a QVariant for addColumn and QFETCH. The macro specializes a
// template and so must stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Guard::Reason)

class TestChangeHelper : public QObject
{
    Q_OBJECT

private:
    FakeEditor m_editor;

private slots:
    void init()
    {
        // The fake editor is shared by all tests, so what they count in it starts from zero each
        // time.
        m_editor.stack.clear();
        m_editor.nullCommands = 0;
        IEditor::instance = &m_editor;
    }

    // Runs after a failed test too, so the global pointer does not stay set.
    void cleanup() { IEditor::instance = nullptr; }

    void reasonFromMarks_data()
    {
        // The states travel as int because MarkState is not declared as a metatype; the test casts
        // them back.
        QTest::addColumn<int>("programmatical");
        QTest::addColumn<int>("reactive");
        QTest::addColumn<Guard::Reason>("reason");
        QTest::newRow("fresh object") << int(Absent) << int(Absent) << Guard::UserChange;
        QTest::newRow("both false") << int(False) << int(False) << Guard::UserChange;
        QTest::newRow("programmatical") << int(True) << int(Absent) << Guard::ProgrammaticalChange;
        QTest::newRow("reactive") << int(Absent) << int(True) << Guard::ReactiveChange;
        QTest::newRow("reactive, programmatical false") << int(False) << int(True) << Guard::ReactiveChange;
        // Both marks can stand at once when guards are nested, and the programmatical one wins.
        QTest::newRow("both") << int(True) << int(True) << Guard::ProgrammaticalChange;
    }

    void reasonFromMarks()
    {
        QFETCH(int, programmatical);
        QFETCH(int, reactive);
        QFETCH(Guard::Reason, reason);
        QObject object;
        applyMark(&object, "programmaticalChange", MarkState(programmatical));
        applyMark(&object, "reactiveChange", MarkState(reactive));
        QCOMPARE(Guard::getReason(&object), reason);
    }

    void guardMarksForItsLifetime_data()
    {
        QTest::addColumn<Guard::Reason>("reason");
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("programmatical") << Guard::ProgrammaticalChange << QByteArray("programmaticalChange");
        QTest::newRow("reactive") << Guard::ReactiveChange << QByteArray("reactiveChange");
        QTest::newRow("user change sets nothing") << Guard::UserChange << QByteArray();
    }

    void guardMarksForItsLifetime()
    {
        QFETCH(Guard::Reason, reason);
        QFETCH(QByteArray, mark);
        QObject object;
        {
            Guard guard(&object, reason);
            QCOMPARE(Guard::getReason(&object), reason);
        }
        QCOMPARE(Guard::getReason(&object), Guard::UserChange);
        // getReason cannot tell a false mark from one never set, so the names are checked too. An
        // ended guard leaves its property behind, while a UserChange guard creates none, which the
        // null QByteArray stands for.
        if (mark.isNull())
            QVERIFY(object.dynamicPropertyNames().isEmpty());
        else
            QCOMPARE(object.dynamicPropertyNames(), QList<QByteArray>{mark});
    }

    void nestedGuardsKeepTheOuterMark_data()
    {
        QTest::addColumn<Guard::Reason>("outer");
        QTest::addColumn<Guard::Reason>("inner");
        QTest::newRow("programmatical in programmatical") << Guard::ProgrammaticalChange << Guard::ProgrammaticalChange;
        QTest::newRow("reactive in reactive") << Guard::ReactiveChange << Guard::ReactiveChange;
        QTest::newRow("programmatical in reactive") << Guard::ReactiveChange << Guard::ProgrammaticalChange;
        QTest::newRow("reactive in programmatical") << Guard::ProgrammaticalChange << Guard::ReactiveChange;
    }

    void nestedGuardsKeepTheOuterMark()
    {
        QFETCH(Guard::Reason, outer);
        QFETCH(Guard::Reason, inner);
        QObject object;
        {
            Guard outerGuard(&object, outer);
            {
                Guard innerGuard(&object, inner);
                // Relies on the order of the enum: ProgrammaticalChange is the smaller value and
                // also the one that wins.
                QCOMPARE(Guard::getReason(&object), qMin(outer, inner));
            }
            // The inner guard must put back the value it found. With the same reason twice, simply
            // clearing the mark would end the outer guard's mark too early.
            QCOMPARE(Guard::getReason(&object), outer);
        }
        QCOMPARE(Guard::getReason(&object), Guard::UserChange);
    }

    void guardSurvivesItsObject()
    {
        // Created with new so that it can die before the guard, against the usual order of a
        // scope.
        auto* object = new QObject;
        Guard guard(object, Guard::ProgrammaticalChange);
        delete object; // the guard's end must not touch it
    }

    void setProgrammaticallyWritesOnlyChanges()
    {
        QSpinBox spinBox;
        spinBox.setValue(5);
        QList<Guard::Reason> seen;
        connect(&spinBox, qOverload<int>(&QSpinBox::valueChanged), this,
                [&] { seen << Guard::getReason(&spinBox); });

        // The result is true even though 5 is already the value and nothing is written, so true
        // does not mean that something changed.
        QVERIFY(Guard::setProgrammatically(&spinBox, "value", 5));
        QVERIFY(seen.isEmpty());
        QVERIFY(Guard::setProgrammatically(&spinBox, 7));
        QCOMPARE(seen, QList<Guard::Reason>{Guard::ProgrammaticalChange});
        QCOMPARE(spinBox.value(), 7);
        QCOMPARE(Guard::getReason(&spinBox), Guard::UserChange);

        // Inside a document-to-control update the mark outlives the write.
        {
            Guard guard(&spinBox, Guard::ProgrammaticalChange);
            Guard::setProgrammatically(&spinBox, 9);
            QCOMPARE(Guard::getReason(&spinBox), Guard::ProgrammaticalChange);
        }
        QCOMPARE(Guard::getReason(&spinBox), Guard::UserChange);
    }

    void setProgrammaticallyUsesTheValueProperty()
    {
        QComboBox combo;
        combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Without a property name the helper chooses one to suit the control: the number goes to
        // the index here, the font name to the text below.
        Guard::setProgrammatically(&combo, 2);
        QCOMPARE(combo.currentIndex(), 2);

        QFontComboBox fonts;
        // With a single font the last entry could already be the current one, and the write would
        // prove nothing.
        QVERIFY(fonts.count() > 1);
        const QString other = fonts.itemText(fonts.count() - 1);
        // QFontComboBox is also a QComboBox, yet here the value is a text and not an index.
        Guard::setProgrammatically(&fonts, other);
        QCOMPARE(fonts.currentText(), other);
    }

    void setProgrammaticallyWithoutValueProperty()
    {
        QObject object;
        // There is nothing to write on a plain QObject, yet the call succeeds and leaves the
        // lowered mark behind.
        QVERIFY(Guard::setProgrammatically(&object, QVariant(3)));
        QCOMPARE(Guard::getReason(&object), Guard::UserChange);
        QCOMPARE(object.dynamicPropertyNames(), QList<QByteArray>{"programmaticalChange"});
    }

    void setFromUserMarksDuringRedo()
    {
        QObject control;
        QList<Guard::Reason> seen;
        bool deleted = false;
        QVERIFY(Guard::setFromUser(&control, new ProbeCommand([&] { seen << Guard::getReason(&control); }, &deleted)));
        QCOMPARE(seen, QList<Guard::Reason>{Guard::ReactiveChange});
        QCOMPARE(Guard::getReason(&control), Guard::UserChange);
        // The command now belongs to the undo stack, so setFromUser must not delete it.
        QCOMPARE(m_editor.stack.count(), 1);
        QVERIFY(!deleted);

        // Nested in a reactive guard, the mark stays until the guard ends.
        {
            Guard guard(&control, Guard::ReactiveChange);
            Guard::setFromUser(&control, new ProbeCommand([] {}, nullptr));
            QCOMPARE(Guard::getReason(&control), Guard::ReactiveChange);
        }
        QCOMPARE(Guard::getReason(&control), Guard::UserChange);

        // A null command reaches the editor, which pushes nothing.
        QVERIFY(Guard::setFromUser(&control, nullptr));
        QCOMPARE(m_editor.nullCommands, 1);
        // The two commands above; the null one shows up in nullCommands alone.
        QCOMPARE(m_editor.stack.count(), 2);
    }

    void setFromUserWithoutEditorDeletesTheCommand()
    {
        IEditor::instance = nullptr;
        QObject control;
        bool ran = false;
        bool deleted = false;
        // With no editor to take the command over, setFromUser has to delete it itself, without
        // running it.
        QVERIFY(Guard::setFromUser(&control, new ProbeCommand([&] { ran = true; }, &deleted)));
        QVERIFY(deleted);
        QVERIFY(!ran);
        // Not even a false mark exists, so the control was never marked.
        QVERIFY(control.dynamicPropertyNames().isEmpty());
        QCOMPARE(m_editor.stack.count(), 0);
    }
};

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Set before the QApplication exists, so that whatever it reads or writes below the home
    // folder stays in the temporary one. That folder is declared first and so is removed after the
    // application has gone.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QApplication application(argc, argv);
    TestChangeHelper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_changehelper.moc"
