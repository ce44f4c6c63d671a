#include "CBlock.h"
#include "CBlockGroup.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleSetCommand.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {
// The own values of a style and its body font ("Inherited" where it sets none).
QStringList ownValues(const CStyle* style)
{
    QStringList values;
    for (int i = 0; i < style->propertiesCount(); ++i)
        values << style->getProperty(i);
    const CStyleFont* font = style->font(0);
    for (int i = 0; i < font->propertiesCount(); ++i)
        values << font->getProperty(i);
    return values;
}

QStringList ownValues(const CBase* base) { return ownValues(base->style()); }

void setOwn(CStyle* style, const char* name, const QString& value)
{
    QVERIFY(style->setProperty(style->propertyIndex(QLatin1String(name)), value));
}

void setOwnFont(CStyleFont* font, const char* name, const QString& value)
{
    QVERIFY(font->setProperty(font->propertyIndex(QLatin1String(name)), value));
}
} // namespace

// A page with a block, a group holding a block, and another block; every object has values
// of its own but the second page-level block, whose style shows what it inherits.
class StyleSetCommandTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CProject> m_project;
    CPage* m_page = nullptr;
    QList<CBase*> m_objects; // the page, then its descendants in pre-order

    CBase* object(const QString& path) const { return m_project->baseByPath(path); }
    QList<QStringList> snapshot() const
    {
        QList<QStringList> all;
        for (const CBase* base : m_objects)
            all << ownValues(base);
        return all;
    }

private slots:
    void init()
    {
        m_project = std::make_unique<CProject>(nullptr, true);
        m_page = new CPage(QStringLiteral("Page"));
        QVERIFY(m_project->magazine()->insertChild(m_page, -1));
        auto* first = new CBlock(CBlock::DelegateArticle, m_page);
        auto* group = new CBlockGroup(m_page);
        auto* inner = new CBlock(CBlock::DelegateArticle, group);
        auto* plain = new CBlock(CBlock::DelegateArticle, m_page);
        m_objects = {m_page, first, group, inner, plain};
        setOwn(m_page->style(), "pageItemBackgroundColor", "#101010");
        setOwn(first->style(), "pageItemBackgroundColor", "#202020");
        setOwnFont(first->style()->font(0), "size", "21");
        setOwn(group->style(), "pageItemBorderWidth", "3");
        setOwn(inner->style(), "pageItemBackgroundMedia", "inner.png");
        plain->style()->reset();
        QCOMPARE(m_page->path(), QStringLiteral("0"));
        QCOMPARE(plain->path(), QStringLiteral("0 2"));
    }

    void cleanup()
    {
        m_objects.clear();
        m_project.reset();
    }

    // Each range: what the first redo leaves on every object (new style, reset, untouched),
    // that undo gives every object its own values back, and that a second round repeats both.
    void rangesRoundTrip_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("path");
        // Per object of the fixture: 'n' new style, 'r' style reset (own values gone), 'u' untouched.
        QTest::addColumn<QString>("effect");
        QTest::newRow("base only") << int(CStyleSetCommand::NoRecursion) << "0" << "nuuuu";
        QTest::newRow("page blocks") << int(CStyleSetCommand::PageBlocks) << "0" << "nrrur";
        QTest::newRow("all descendants") << int(CStyleSetCommand::AllDescendants) << "0" << "nrrrr";
        QTest::newRow("descendants of a group") << int(CStyleSetCommand::AllDescendants) << "0 1" << "uunru";
        QTest::newRow("block without children") << int(CStyleSetCommand::AllDescendants) << "0 0" << "unuuu";
    }

    void rangesRoundTrip()
    {
        QFETCH(int, option);
        QFETCH(QString, path);
        QFETCH(QString, effect);
        CStyle given(CEnums::ObjectTypeNone);
        setOwn(&given, "pageItemBackgroundColor", "#abcdef");
        setOwnFont(given.font(0), "size", "33");
        const QList<QStringList> before = snapshot();

        QUndoStack stack;
        stack.push(CStyleSetCommand::setStyle(path, &given, CStyleSetCommand::RecursionOption(option), true));
        QCOMPARE(stack.command(0)->id(), -1);
        QVERIFY(stack.command(0)->text().isEmpty());
        const QList<QStringList> afterRedo = snapshot();
        for (int i = 0; i < m_objects.size(); ++i) {
            const CBase* base = m_objects.at(i);
            switch (effect.at(i).toLatin1()) {
            case 'n':
                QCOMPARE(afterRedo.at(i), ownValues(&given));
                break;
            case 'r':
                QVERIFY2(!base->style()->hasOwnValues(), qPrintable(base->path()));
                break;
            default:
                QCOMPARE(afterRedo.at(i), before.at(i));
            }
        }
        for (int round = 0; round < 2; ++round) {
            stack.undo();
            QCOMPARE(snapshot(), before);
            stack.redo();
            QCOMPARE(snapshot(), afterRedo);
        }
        stack.undo();
        QCOMPARE(snapshot(), before);
    }

    // Saved lists are positional: blocks added or removed outside the stack must neither crash
    // undo nor lose values; undo stops where the saved list ends, for styles and font slots.
    void treeChangedOutsideTheStack_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("fontSlot");
        QTest::newRow("page blocks, style") << int(CStyleSetCommand::PageBlocks) << false;
        QTest::newRow("page blocks, font slot") << int(CStyleSetCommand::PageBlocks) << true;
        QTest::newRow("all descendants, style") << int(CStyleSetCommand::AllDescendants) << false;
        QTest::newRow("all descendants, font slot") << int(CStyleSetCommand::AllDescendants) << true;
    }

    void treeChangedOutsideTheStack()
    {
        QFETCH(int, option);
        QFETCH(bool, fontSlot);
        const auto range = CStyleSetCommand::RecursionOption(option);
        CStyle given(CEnums::ObjectTypeNone);
        setOwn(&given, "pageItemBackgroundColor", "#abcdef");
        setOwnFont(given.font(0), "size", "44");
        const QList<QStringList> before = snapshot();
        QUndoStack stack;
        stack.push(fontSlot ? CStyleSetCommand::setStyleFont("0", given.font(0), 0, range, true)
                            : CStyleSetCommand::setStyle("0", &given, range, true));

        auto* added = new CBlock(CBlock::DelegateArticle, m_page);
        setOwn(added->style(), "pageItemBackgroundColor", "#303030");
        setOwnFont(added->style()->font(0), "size", "9");
        const QStringList addedValues = ownValues(added);
        stack.undo();
        QCOMPARE(snapshot(), before);
        QCOMPARE(ownValues(added), addedValues);
        // A block nothing was saved for is not reset either: undo could not give its values back.
        stack.redo();
        QCOMPARE(ownValues(added), addedValues);
        stack.undo();
        QCOMPARE(snapshot(), before);

        // Fewer blocks than saved: undo walks only the blocks there are.
        delete m_page->takeChild(added->row());
        CBase* plain = object("0 2");
        m_objects.removeAll(plain);
        delete m_page->takeChild(plain->row());
        stack.redo();
        stack.undo();
        QCOMPARE(snapshot(), before.mid(0, 4));
    }

    // Kind 3: a slot that was not custom is not custom after undo; a custom one gets its own
    // values back; blocks of a page lose their slot values on redo.
    void fontSlot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("option");
        QTest::newRow("slot not custom") << "0 2" << int(CStyleSetCommand::NoRecursion);
        QTest::newRow("custom slot") << "0 0" << int(CStyleSetCommand::NoRecursion);
        QTest::newRow("page blocks") << "0" << int(CStyleSetCommand::PageBlocks);
    }

    void fontSlot()
    {
        QFETCH(QString, path);
        QFETCH(int, option);
        CStyleFont given(0, nullptr);
        setOwnFont(&given, "size", "44");
        CBase* target = object(path);
        const bool wasCustom = target->style()->font(0)->isCustom();
        const QList<QStringList> before = snapshot();
        QUndoStack stack;
        stack.push(CStyleSetCommand::setStyleFont(path, &given, 0, CStyleSetCommand::RecursionOption(option), true));
        QCOMPARE(target->style()->font(0)->getProperty(1), QStringLiteral("44"));
        if (option == CStyleSetCommand::PageBlocks)
            QVERIFY(!object("0 0")->style()->font(0)->isCustom());
        stack.undo();
        QCOMPARE(target->style()->font(0)->isCustom(), wasCustom);
        QCOMPARE(snapshot(), before);
        QVERIFY(!object("0 2")->style()->font(0)->isCustom());
    }

    // A slot the styles do not have is skipped by redo and undo, and its empty entry keeps
    // the later positions in place.
    void missingSlotKeepsPositions()
    {
        CStyleFont given(1, nullptr);
        setOwnFont(&given, "size", "44");
        const QList<QStringList> before = snapshot();
        std::unique_ptr<CStyleSetCommand> command(
            CStyleSetCommand::setStyleFont("0", &given, 1, CStyleSetCommand::PageBlocks, true));
        QCOMPARE(command->savedCount(), 4);
        command->redo();
        command->undo();
        QCOMPARE(snapshot(), before);
    }

    // Option 1 on a path that names no page saves nothing and changes nothing, blocks included;
    // a path that no longer names anything writes the warning and changes nothing.
    void warnings()
    {
        CStyle given(CEnums::ObjectTypeNone);
        setOwn(&given, "pageItemBackgroundColor", "#abcdef");
        const QList<QStringList> before = snapshot();
        QTest::ignoreMessage(QtWarningMsg, "void CStyleSetCommand::saveStylesOfPage() Expected page at  \"0 1\"");
        QUndoStack stack;
        stack.push(CStyleSetCommand::setStyle("0 1", &given, CStyleSetCommand::PageBlocks, false));
        QCOMPARE(snapshot(), before);
        stack.undo();
        QCOMPARE(snapshot(), before);

        stack.clear();
        stack.push(CStyleSetCommand::setStyle("0 2", &given, CStyleSetCommand::NoRecursion, false));
        m_objects.removeAll(object("0 2"));
        delete m_page->takeChild(2);
        QTest::ignoreMessage(QtWarningMsg,
                             "virtual void CStyleSetCommand::undoImplementation() no base for path \"0 2\"");
        stack.undo();
        QTest::ignoreMessage(QtWarningMsg,
                             "virtual void CStyleSetCommand::redoImplementation() no base for path \"0 2\"");
        stack.redo();
        QCOMPARE(snapshot(), before.mid(0, 4));
    }

    // Without a new style or font the target keeps its style.
    void noNewStyleKeepsTheTarget()
    {
        const QList<QStringList> before = snapshot();
        QUndoStack stack;
        stack.push(CStyleSetCommand::setStyle("0 0", nullptr, CStyleSetCommand::NoRecursion, false));
        stack.push(CStyleSetCommand::setStyleFont("0 0", nullptr, 0, CStyleSetCommand::NoRecursion, false));
        QCOMPARE(snapshot(), before);
    }
};

QTEST_MAIN(StyleSetCommandTest)
#include "tst_stylesetcommand.moc"
