/*
 * Checks the gutter width and the Ctrl+arrow jumps of a plain text view, and the colours a syntax
 * highlighter gives to QML. The highlighter tests need no widget: they fill a QTextDocument,
 * rehighlight it and read the formats from each block's layout. colourAt() finds the colour at one
 * position, and colours() makes a string of letters that lines up with the source text. Comments
 * that span lines are followed through the blocks' userState.
 */
#include "CCodeView.h"
#include "CLineNumberArea.h"
#include "CQmSyntaxHighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// The line-numbered code view and the QML highlighter.

namespace {

// The order matters: the values index the letters "pktc" in colours().
enum Colour { Plain, Keyword, Type, Comment };

// A range covers its start up to, but not including, start + length. Positions outside every
// range, or in some other colour, count as Plain.
Colour colourAt(const QTextBlock& block, int position)
{
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position >= range.start && position < range.start + range.length) {
            const QColor colour = range.format.foreground().color();
            if (colour == QColor(Qt::darkYellow))
                return Keyword;
            if (colour == QColor(Qt::darkMagenta))
                return Type;
            if (colour == QColor(Qt::darkGreen))
                return Comment;
        }
    }
    return Plain;
}

// One letter per character: p plain, k keyword, t type name, c comment or string.
QString colours(const QTextBlock& block)
{
    QString letters;
    for (int i = 0; i < block.text().size(); ++i)
        letters += QLatin1Char("pktc"[colourAt(block, i)]);
    return letters;
}

} // namespace

class CodeViewTest : public QObject
{
    Q_OBJECT

private slots:
    void gutterGrowsWithDigits_data();
    void gutterGrowsWithDigits();
    void controlArrowsJumpWithoutSelection();
    void lineColours_data();
    void lineColours();
    void commentStateCrossesBlocks();
    void ruleOrder();
};

void CodeViewTest::gutterGrowsWithDigits_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    QTest::newRow("one line") << 1 << 1;
    QTest::newRow("nine lines") << 9 << 1;
    QTest::newRow("ten lines") << 10 << 2;
    QTest::newRow("a hundred lines") << 100 << 3;
}

void CodeViewTest::gutterGrowsWithDigits()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    CCodeView view;
    view.resize(300, 200);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("line %1").arg(i);
    view.setPlainText(text.join(QLatin1Char('\n')));
    // Ten pixels plus one "9" for each digit of the line count: 9 lines need one, 10 lines two,
    // 100 lines three. The fixed pitch checked below lets one digit stand for all.
    const int nine = view.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    QCOMPARE(view.lineNumberAreaWidth(), 10 + digits * nine);
    QCOMPARE(view.lineNumberArea()->sizeHint().width(), 10 + digits * nine);
    QVERIFY(view.font().fixedPitch());
    QCOMPARE(view.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(QStringLiteral("#aaa")));
}

void CodeViewTest::controlArrowsJumpWithoutSelection()
{
    CCodeView view;
    view.setPlainText(QStringLiteral("first line\nsecond line"));
    QTextCursor cursor = view.textCursor();
    // The second line starts at 11, after ten characters and the line break, and ends at 22; 15 is
    // inside "second". A jump by word would stop at 18.
    cursor.setPosition(15);
    view.setTextCursor(cursor);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(view.textCursor().position(), 22);
    QVERIFY(!view.textCursor().hasSelection());
    // Shift would normally extend a selection; here the cursor only jumps to the line's start.
    QTest::keyClick(&view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view.textCursor().position(), 11);
    QVERIFY(!view.textCursor().hasSelection());
    // Without Ctrl the arrow moves one character, over the line break to the end of the first
    // line.
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.textCursor().position(), 10);
}

void CodeViewTest::lineColours_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("signal and property are keywords") << "signal x property" << "kkkkkkpppkkkkkkkk";
    QTest::newRow("Rectangle and Qt are type names, a lone capital is not") << "Rectangle Qt A"
                                                                            << "tttttttttpttpp";
    QTest::newRow("keywords inside words stay plain") << "format iffy for if" << "ppppppppppppkkkpkk";
    // The match runs to the last quote, so the plain c between the two strings is coloured as
    // well.
    QTest::newRow("two strings are one from first to last quote") << "a \"b\" c \"d\" e" << "ppcccccccccpp";
    // The double slash wins over the string, so the y after the closing quote is coloured too.
    QTest::newRow("slashes in a string comment out the rest") << "x \"http://a\" y" << "ppcccccccccccc";
    // The one star both opens and closes the comment, which leaves the b plain.
    QTest::newRow("slash star slash is a whole comment") << "a /*/ b" << "ppcccpp";
}

void CodeViewTest::lineColours()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QTextDocument document;
    document.setPlainText(line);
    CQmSyntaxHighlighter highlighter(&document);
    // Done at once here; otherwise the first highlighting would wait for the event loop.
    highlighter.rehighlight();
    QCOMPARE(colours(document.firstBlock()), expected);
}

void CodeViewTest::commentStateCrossesBlocks()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("a /* b\nRectangle for\nc */ Item"));
    CQmSyntaxHighlighter highlighter(&document);
    highlighter.rehighlight();
    const QTextBlock first = document.firstBlock();
    const QTextBlock second = first.next();
    const QTextBlock third = second.next();
    // State 1 means that the block ends inside a comment, 0 that it does not. The second block has
    // no comment mark of its own and is coloured only because of the state before it.
    QCOMPARE(first.userState(), 1);
    QCOMPARE(second.userState(), 1);
    QCOMPARE(third.userState(), 0);
    QCOMPARE(colours(first), QStringLiteral("ppcccc"));
    QCOMPARE(colours(second), QStringLiteral("ccccccccccccc"));
    QCOMPARE(colours(third), QStringLiteral("ccccptttt"));
}

void CodeViewTest::ruleOrder()
{
    QTextDocument document;
    CQmSyntaxHighlighter highlighter(&document);
    // Pins the number of rules, so adding or dropping one has to be matched here.
    QCOMPARE(highlighter.ruleCount(), 41);
}

QTEST_MAIN(CodeViewTest)
#include "tst_codeview.moc"
