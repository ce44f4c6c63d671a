/*
 * Colours text one block at a time in two passes. The first applies a list of single-line pattern
 * rules built in the constructor; the second marks comments that may span several blocks. Formats
 * overwrite one another, so the order of the rules and of the passes decides which colour wins.
 * The block state is the only thing carried from one line to the next.
 */
#include "CQmSyntaxHighlighter.h"

#include <QStringList>

namespace {

const QStringList kJavaScriptKeywords = {
    QStringLiteral("if"),     QStringLiteral("else"),    QStringLiteral("for"),    QStringLiteral("in"),
    QStringLiteral("while"),  QStringLiteral("do"),      QStringLiteral("continue"), QStringLiteral("break"),
    QStringLiteral("with"),   QStringLiteral("try"),     QStringLiteral("catch"),  QStringLiteral("finally"),
    QStringLiteral("switch"), QStringLiteral("case"),    QStringLiteral("new"),    QStringLiteral("var"),
    QStringLiteral("function"), QStringLiteral("return"), QStringLiteral("delete"), QStringLiteral("true"),
    QStringLiteral("false"),  QStringLiteral("void"),    QStringLiteral("throw"),  QStringLiteral("typeof"),
    QStringLiteral("const"),  QStringLiteral("default")};
const QStringList kDeclarativeKeywords = {QStringLiteral("signal"), QStringLiteral("property")};
const QStringList kPropertyTypes = {QStringLiteral("string"), QStringLiteral("int"),   QStringLiteral("bool"),
                                    QStringLiteral("date"),   QStringLiteral("color"), QStringLiteral("url"),
                                    QStringLiteral("real"),   QStringLiteral("double"), QStringLiteral("var"),
                                    QStringLiteral("variant")};

// Qt reports -1 for a block without a state, including the one before the first line; that is not
// InsideComment and so counts as outside.
enum BlockState { OutsideComment = 0, InsideComment = 1 };

} // namespace

CQmSyntaxHighlighter::CQmSyntaxHighlighter(QTextDocument* parent)
    : QSyntaxHighlighter(parent)
{
    m_keywordFormat.setForeground(QBrush(Qt::darkYellow, Qt::SolidPattern));
    m_commentFormat.setForeground(QBrush(Qt::darkGreen, Qt::SolidPattern));
    m_typeFormat.setForeground(QBrush(Qt::darkMagenta, Qt::SolidPattern));

    // Keywords go in first so that the type, comment and string rules added later can paint over
    // them: an "if" after "//" ends up in the comment colour.
    for (const QStringList* words : {&kJavaScriptKeywords, &kDeclarativeKeywords, &kPropertyTypes}) {
        for (const QString& word : *words)
            m_rules.append({QRegExp(QStringLiteral("\\b") + word + QStringLiteral("\\b")), m_keywordFormat});
    }
    // Needs a capital followed by letters only: "Item" matches, while "X" and "Vector3d" do not.
    m_rules.append({QRegExp(QStringLiteral("\\b[A-Z][A-Za-z]+\\b")), m_typeFormat});
    m_commentStart = QRegExp(QStringLiteral("/\\*"));
    m_commentEnd = QRegExp(QStringLiteral("\\*/"));
    m_rules.append({QRegExp(QStringLiteral("//.*")), m_commentFormat});
    m_rules.append({QRegExp(QStringLiteral("\".*\"")), m_commentFormat});
}

void CQmSyntaxHighlighter::highlightBlock(const QString& text)
{
    for (Rule& rule : m_rules) {
        int index = rule.pattern.indexIn(text);
        while (index >= 0) {
            // Refers to the latest indexIn on this same pattern object, so it has to be read
            // before the next search. No rule matches an empty string, so the loop moves forward
            // each time.
            const int length = rule.pattern.matchedLength();
            setFormat(index, length, rule.format);
            index = rule.pattern.indexIn(text, index + length);
        }
    }
    // Assumes the line ends outside a comment; the pass below overrides this when one is left
    // open. A changed state makes Qt highlight the next block too, which is how opening or closing
    // a comment spreads down the document.
    setCurrentBlockState(OutsideComment);

    // A line that continues a comment has no start marker of its own, so colouring begins at
    // column 0.
    int start = previousBlockState() == InsideComment ? 0 : m_commentStart.indexIn(text);
    while (start >= 0) {
        // From the start marker's own position, so "/*/" is a whole comment.
        const int end = m_commentEnd.indexIn(text, start);
        int length;
        if (end < 0) {
            setCurrentBlockState(InsideComment);
            length = text.length() - start;
        } else {
            length = end - start + m_commentEnd.matchedLength();
        }
        setFormat(start, length, m_commentFormat);
        start = m_commentStart.indexIn(text, start + length);
    }
}
