/*
 * Scans HTML text once from left to right, without building a document tree, and collects the
 * cells of the first table. firstTable() alternates between text up to the next '<' and tags taken
 * by readTag(), and a few flags record whether a row, a cell or a script is open. A finished cell
 * goes through cleanCell(), which decodes entities before folding white space. Missing end tags
 * are tolerated, as an opening row or cell closes the one before it.
 */
#include "CHtmlTable.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// An empty name marks something to skip: a comment, or markup such as "<!DOCTYPE" whose first
// character cannot start a name.
struct Tag
{
    QString name;    // lower case, without '/'
    bool closing = false;
    QString attributes;
};

// Reads the tag starting at `from` (a '<'); returns the position after it.
int readTag(const QString& html, int from, Tag* tag)
{
    const int n = html.size();
    // Comments are handled first because they may contain '>' or whole tags. One without an end
    // swallows the rest of the text.
    if (html.midRef(from, 4) == QLatin1String("<!--")) {
        const int end = html.indexOf(QLatin1String("-->"), from + 4);
        tag->name.clear();
        return end < 0 ? n : end + 3;
    }
    int i = from + 1;
    tag->closing = i < n && html.at(i) == QLatin1Char('/');
    if (tag->closing)
        ++i;
    const int nameStart = i;
    // The colon keeps a prefixed name such as "o:p" in one piece.
    while (i < n && (html.at(i).isLetterOrNumber() || html.at(i) == QLatin1Char(':')))
        ++i;
    tag->name = html.mid(nameStart, i - nameStart).toLower();
    QChar quote;
    const int attributesStart = i;
    // A '>' inside quotes does not end the tag: <td title="a>b"> is read as one tag. The result
    // lies beyond `from` in each case, so the caller's loop moves on.
    while (i < n) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            break;
        }
        ++i;
    }
    tag->attributes = html.mid(attributesStart, i - attributesStart);
    return i < n ? i + 1 : n;
}

// Accepts the number with or without quotes: colspan="3" gives 3. No match gives 1, and so do 0
// and a number too large for toInt(), which returns 0. The upper bound limits how many empty
// values one cell can add.
int spanOf(const QString& attributes)
{
    static const QRegularExpression span(QStringLiteral("colspan\\s*=\\s*[\"']?(\\d+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = span.match(attributes);
    const int value = match.hasMatch() ? match.captured(1).toInt() : 1;
    return qBound(1, value, 1000);
}

// Decoding comes first, so that a non-breaking space from an entity is folded as well. Lines are
// simplified one by one because simplified() would turn the breaks into spaces: "  a  b \n c "
// becomes "a b\nc".
QString cleanCell(const QString& text)
{
    QString decoded = CHtmlTable::decodeEntities(text);
    QStringList lines = decoded.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.simplified();
    return lines.join(QLatin1Char('\n')).trimmed();
}

} // namespace

QVector<QStringList> CHtmlTable::firstTable(const QString& html)
{
    QVector<QStringList> rows;
    const int n = html.size();
    int i = 0;
    int tableDepth = 0;
    bool inRow = false;
    bool inCell = false;
    bool skipText = false; // inside <style> or <script>
    QStringList row;
    QString cell;
    int span = 1;
    // Does nothing without an open cell, so callers need not check. A cell "A" with span 3 adds
    // "A" and two empty values, which keeps later cells in their columns.
    auto closeCell = [&] {
        if (!inCell)
            return;
        row.append(cleanCell(cell));
        for (int k = 1; k < span; ++k)
            row.append(QString());
        cell.clear();
        inCell = false;
    };
    // The cell has to be closed first, since it still belongs to this row. A <tr> without cells
    // gives an empty row.
    auto closeRow = [&] {
        closeCell();
        if (inRow)
            rows.append(row);
        row.clear();
        inRow = false;
    };
    while (i < n) {
        const QChar c = html.at(i);
        if (c != QLatin1Char('<')) {
            const int next = html.indexOf(QLatin1Char('<'), i);
            const int end = next < 0 ? n : next;
            if (inCell && !skipText) {
                // Source line breaks are white space; only <br> breaks a line.
                QString piece = html.mid(i, end - i);
                piece.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
                cell += piece;
            }
            i = end;
            continue;
        }
        Tag tag;
        i = readTag(html, i, &tag);
        if (tag.name.isEmpty())
            continue;
        if (tag.name == QLatin1String("style") || tag.name == QLatin1String("script")) {
            // The flag holds text back until the closing tag, so style rules do not end up in a
            // cell.
            skipText = !tag.closing;
            continue;
        }
        if (tag.name == QLatin1String("table")) {
            if (!tag.closing) {
                // Depth counts nested tables; a stray </table> at depth 0 is ignored.
                ++tableDepth;
            } else if (tableDepth > 0 && --tableDepth == 0) {
                closeRow();
                break; // only the first table
            }
            continue;
        }
        // Tags of a nested table open no rows or cells here; its text and line breaks flow into
        // the outer cell around it.
        if (tableDepth != 1) {
            if (inCell && tag.name == QLatin1String("br"))
                cell += QLatin1Char('\n');
            continue;
        }
        if (tag.name == QLatin1String("tr")) {
            closeRow();
            if (!tag.closing) {
                inRow = true;
            }
        } else if (tag.name == QLatin1String("td") || tag.name == QLatin1String("th")) {
            closeCell();
            if (!tag.closing) {
                // A cell outside any <tr> starts a row of its own.
                if (!inRow)
                    inRow = true;
                inCell = true;
                span = spanOf(tag.attributes);
            }
        } else if (tag.name == QLatin1String("br") && inCell) {
            cell += QLatin1Char('\n');
        }
    }
    // Saves the last row when the text ends before </table>; after a regular end no row is open
    // and nothing is added.
    closeRow();
    return rows;
}

// Works in one pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<". Names are matched with regard to case.
QString CHtmlTable::decodeEntities(const QString& text)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QString(QChar(0x00A0))},
        {QStringLiteral("euro"), QString(QChar(0x20AC))}, {QStringLiteral("copy"), QString(QChar(0x00A9))}};
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            out.append(c);
            continue;
        }
        const int semicolon = text.indexOf(QLatin1Char(';'), i + 1);
        // A semicolon more than 12 characters away is taken as unrelated to this '&', which then
        // stays as plain text.
        if (semicolon < 0 || semicolon - i > 12) {
            out.append(c);
            continue;
        }
        const QString entity = text.mid(i + 1, semicolon - i - 1);
        QString replacement;
        if (entity.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = entity.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? entity.mid(2).toUInt(&ok, 16)
                                                                                           : entity.mid(1).toUInt(&ok, 10);
            // Zero, surrogates and values beyond Unicode's range are no characters and leave the
            // entity as written; "&#x41;" gives "A".
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
                replacement = QString::fromUcs4(&code, 1);
        } else {
            replacement = named.value(entity);
        }
        // Only the '&' is written here; the loop then copies the rest of the unknown entity
        // character by character.
        if (replacement.isEmpty()) {
            out.append(c);
            continue;
        }
        out.append(replacement);
        // The loop's own increment steps past the semicolon.
        i = semicolon;
    }
    return out;
}
