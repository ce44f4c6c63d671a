/*
 * Pulls XML from a stream reader and flattens it into tokens, driven by a small state machine.
 * fill() calls step() until the batch is full, and the stages run from the header through the
 * project object and its body to the tail. In the body a stack of open frames takes the place of
 * recursion, so an object can be split over several batches, and the frame on top decides which
 * child elements count. Lists such as scripts or database records are read whole within one step.
 * Stage, frames and name numbers outlast a batch, so batches have to be consumed in order.
 */
#include "CModelTokenizer.h"

#include "CModelXmlDevice.h"
#include "CModelXmlText.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The encoded form wins: for "text", an attribute "text.b64" is decoded and a plain "text" beside
// it is ignored. With neither present the result is empty.
QString attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    const QString key = QString::fromLatin1(name);
    const QString encoded = key + QStringLiteral(".b64");
    if (attributes.hasAttribute(encoded))
        return CModelXmlText::decode(attributes.value(encoded).toString());
    return attributes.value(key).toString();
}

// Only the exact value "1" is true; a missing attribute or "true" reads as false.
bool flag(const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)) == QLatin1String("1"); }

} // namespace

CModelTokenizer::CModelTokenizer(CModelXmlDevice* input) : m_xml(input), m_input(input) {}

// Fills in the format and bars before judging the format, so a refused newer one, say 18 against
// 17, still reaches the caller in the summary. Each false return comes with the error set.
bool CModelTokenizer::readHeader(QXmlStreamReader& xml, CModelReader::Summary* summary)
{
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (xml.hasError() || xml.name() != QLatin1String("quillora")) {
        summary->error = CModelReader::tr("The file does not hold a project model.");
        return false;
    }
    bool ok = false;
    summary->format = xml.attributes().value(QLatin1String("format")).toInt(&ok);
    summary->topBar = xml.attributes().value(QLatin1String("topBar")) == QLatin1String("1");
    summary->bottomBar = xml.attributes().value(QLatin1String("bottomBar")) == QLatin1String("1");
    if (!ok || summary->format <= 0) {
        summary->error = CModelReader::tr("The project model has no format number.");
        return false;
    }
    if (summary->format > CModelReader::currentFormat) {
        summary->error = CModelReader::tr(
            "This file was created by a newer version of Quillora. Please update the application.");
        return false;
    }
    return true;
}

bool CModelTokenizer::fill(CModelTokenBatch* batch, int tokens, qint64 textBytes)
{
    // The limits are tested between steps, so a single step can overshoot them: a value with a new
    // name adds two tokens, and a script list adds one per entry and two more. After a stop the
    // result is true, which then says only that the end was not reached.
    while (m_stage != Stage::Ended && batch->tokens.size() < tokens && batch->textBytes < textBytes && !stopped())
        step(batch);
    return m_stage != Stage::Ended;
}

// The reference points into the token vector and holds only until the next token is added to the
// batch.
CModelToken& CModelTokenizer::add(CModelTokenBatch* batch, CModelToken::Kind kind)
{
    batch->tokens.append(CModelToken());
    CModelToken& token = batch->tokens.last();
    token.kind = kind;
    return token;
}

// Stores a position rather than a pointer, so tokens stay right when the buffer moves as it grows.
// With 5 characters already in the buffer, "abc" gets textAt 5 and textSize 3.
void CModelTokenizer::setText(CModelTokenBatch* batch, CModelToken& token, QStringView text)
{
    token.textAt = batch->texts.size();
    token.textSize = text.size();
    batch->texts.append(text.data(), text.size());
    batch->textBytes += text.size();
}

// The text of the current element, into the batch's texts: a string of its own for every value
// was made by the reading thread and freed by the builder's.
CModelToken& CModelTokenizer::addElementText(CModelTokenBatch* batch, CModelToken::Kind kind)
{
    QString& texts = batch->texts;
    const int at = texts.size();
    appendElementText(m_xml, &texts);
    // Measured after decoding, so a Base64 value counts with its decoded length, in UTF-16 units.
    batch->textBytes += texts.size() - at;
    CModelToken& token = add(batch, kind);
    token.textAt = at;
    token.textSize = texts.size() - at;
    return token;
}

void CModelTokenizer::step(CModelTokenBatch* batch)
{
    switch (m_stage) {
    case Stage::Header: {
        CModelReader::Summary summary;
        if (readHeader(m_xml, &summary)) {
            m_stage = Stage::ProjectObject;
        } else {
            m_outcome.result = CModelTokenBatch::Outcome::NoModel;
            m_outcome.error = summary.error;
            finish(batch);
        }
        return;
    }
    case Stage::ProjectObject:
        // Set ahead for a root element without children; beginObject() changes it to Body when the
        // project object is there.
        m_stage = Stage::Tail;
        if (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("object")
                || m_xml.attributes().value(QLatin1String("kind")) != QLatin1String("magazine")) {
                m_outcome.result = CModelTokenBatch::Outcome::NoProjectObject;
                // Ends the text at once, so nothing after the wrong element is read.
                finish(batch);
                return;
            }
            beginObject(batch, true);
        }
        return;
    case Stage::Body:
        // After an error this keeps returning false, so each further step closes one more frame.
        // With a project, a page and a block open, three steps give three End tokens before the
        // stage turns to Tail, and the builder's nesting stays balanced.
        if (!m_xml.readNextStartElement()) {
            // The end of the part, or an error: every part open ends in turn, as it was read.
            m_frames.removeLast();
            add(batch, CModelToken::End);
            if (m_frames.isEmpty())
                m_stage = Stage::Tail;
            return;
        }
        switch (m_frames.last()) {
        case Frame::Project:
            readObjectPart(batch, true, false);
            return;
        case Frame::Object:
            readObjectPart(batch, false, false);
            return;
        case Frame::Block:
            readObjectPart(batch, false, true);
            return;
        case Frame::Style:
            if (m_xml.name() == QLatin1String("p")) {
                readValue(batch);
            } else if (m_xml.name() == QLatin1String("font")) {
                add(batch, CModelToken::Font).number = m_xml.attributes().value(QLatin1String("slot")).toInt();
                // A font gets a frame of its own, so its values are kept apart from the style's;
                // its End leads back to the Style frame below.
                m_frames.append(Frame::Values);
            } else {
                skip();
            }
            return;
        case Frame::Values:
            if (m_xml.name() == QLatin1String("p"))
                readValue(batch);
            else
                skip();
            return;
        }
        return;
    case Stage::Tail:
        // The text is read to its end: a model counts only when it is whole, and after the
        // project object only closing markup is left.
        for (int i = 0; !m_xml.atEnd(); ++i) {
            // Polled on the first round and every 1024th after it. The stage stays Tail on this
            // return, so a stopped reading is not reported as a finished one.
            if ((i & 1023) == 0 && stopped())
                return;
            m_xml.readNext();
        }
        finish(batch);
        return;
    case Stage::Ended:
        return;
    }
}

// The XML error is recorded beside the result, not in it: a text that breaks off inside the
// project object ends with result Whole and xmlError set, so a consumer has to look at both.
void CModelTokenizer::finish(CModelTokenBatch* batch)
{
    if (m_xml.hasError()) {
        m_outcome.xmlError = true;
        m_outcome.xmlErrorString = m_xml.errorString();
        m_outcome.line = m_xml.lineNumber();
    }
    batch->finished = true;
    batch->outcome = m_outcome;
    m_stage = Stage::Ended;
}

void CModelTokenizer::beginObject(CModelTokenBatch* batch, bool project)
{
    const QXmlStreamAttributes a = m_xml.attributes();
    const QStringRef kind = a.value(QLatin1String("kind"));
    CModelToken& token = add(batch, CModelToken::Object);
    // Taken now because the reading may run ahead of the builder, which could not learn later what
    // state the device was in at this object.
    token.inputFailed = m_input->failed();
    Frame frame = Frame::Object;
    if (project) {
        token.number = CModelToken::KindProject;
        frame = Frame::Project;
    } else if (kind == QLatin1String("page")) {
        token.number = CModelToken::KindPage;
    } else if (kind == QLatin1String("group")) {
        token.number = CModelToken::KindGroup;
    } else if (kind == QLatin1String("block")) {
        token.number = CModelToken::KindBlock;
        token.delegate = a.value(QLatin1String("delegate")).toInt(&token.delegateRead);
        frame = Frame::Block;
    } else {
        // An unknown kind still gets an Object frame, so its children are tokenized and its End
        // follows as for the others.
        token.number = CModelToken::KindUnknown;
        setText(batch, token, kind);
    }
    // An unreadable or missing number gives 0, so idRead is what tells it from a written id of 0.
    token.id = a.value(QLatin1String("id")).toUInt(&token.idRead);
    m_frames.append(frame);
    m_stage = Stage::Body;
}

// One element inside an object. Parts that only the project object or a block has are skipped
// elsewhere, as the builder would skip them.
void CModelTokenizer::readObjectPart(CModelTokenBatch* batch, bool project, bool block)
{
    // Each branch either opens a frame, whose content later steps read, or consumes the element
    // through its end tag. A branch that did neither would leave the reader inside the element,
    // and its children would be taken for parts of the object. The name is valid only until the
    // reader moves, so it is compared before anything is read.
    const QStringRef name = m_xml.name();
    if (name == QLatin1String("p")) {
        readValue(batch);
    } else if (name == QLatin1String("object")) {
        beginObject(batch, false);
    } else if (name == QLatin1String("style")) {
        add(batch, CModelToken::Style);
        m_frames.append(Frame::Style);
    } else if (name == QLatin1String("projectStyle") && project) {
        add(batch, CModelToken::ProjectStyle);
        m_frames.append(Frame::Values);
    } else if (name == QLatin1String("plugged") && project) {
        setText(batch, add(batch, CModelToken::Plugged), m_xml.attributes().value(QLatin1String("name")));
        m_frames.append(Frame::Values);
    } else if (name == QLatin1String("databases") && project) {
        readDatabases(batch);
    } else if (name == QLatin1String("parseQueries") && project) {
        readParseQueries(batch);
    } else if (name == QLatin1String("delegate") && block) {
        add(batch, CModelToken::Delegate);
        m_frames.append(Frame::Values);
    } else if (name == QLatin1String("mapModel") && block) {
        readPoints(batch);
    } else if (name == QLatin1String("chart") && block) {
        addElementText(batch, CModelToken::Chart);
    } else if (name == QLatin1String("scripts")) {
        readScripts(batch);
    } else {
        skip();
    }
}

// As QXmlStreamReader::skipCurrentElement, which a stop would not reach in a long element.
void CModelTokenizer::skip()
{
    // Starts on the element's start tag, which counts as depth 1. For an element with one empty
    // child the depth goes 1, 2, 1, 0, and the reader rests on the outer end tag. A stop leaves it
    // in mid-element, which is fine only because nothing read after a stop is used.
    int depth = 1;
    for (int i = 1; depth > 0 && m_xml.readNext() != QXmlStreamReader::Invalid; ++i) {
        if (m_xml.isEndElement())
            --depth;
        else if (m_xml.isStartElement())
            ++depth;
        if ((i & 1023) == 0 && stopped())
            return;
    }
}

QString CModelTokenizer::elementText(QXmlStreamReader& xml)
{
    QString text;
    appendElementText(xml, &text);
    return text;
}

void CModelTokenizer::appendElementText(QXmlStreamReader& xml, QString* texts)
{
    const int at = texts->size();
    // Read before the loop, since the attributes belong to the start tag and are gone once the
    // reader moves on.
    const bool encoded = xml.attributes().value(QLatin1String("enc")) == QLatin1String("b64");
    for (int depth = 1; depth > 0;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            texts->append(xml.text());
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            // An error ends the loop but keeps the text gathered so far; comments and the like
            // also land here and are passed over.
            if (xml.hasError())
                depth = 0;
            break;
        }
    }
    if (encoded) {
        // Only the part added by this call is decoded. If the buffer held 10 characters before,
        // those stay, and everything from position 10 on is replaced by its decoded form.
        const QString decoded = CModelXmlText::decode(texts->mid(at));
        texts->truncate(at);
        texts->append(decoded);
    }
}

// Numbers count up from 0 in order of first appearance: for the names "x", "y", "x" the results
// are 0, 1, 0, and only the first two add a Name token. That token comes before the value that
// uses the number and is not repeated in later batches, so a consumer has to keep the names for
// the whole text.
int CModelTokenizer::nameNumber(CModelTokenBatch* batch, const QStringRef& name)
{
    const auto known = m_names.constFind(QStringView(name));
    if (known != m_names.constEnd())
        return known.value();
    const int number = m_nameTexts.size();
    m_nameTexts.append(name.toString());
    m_names.insert(QStringView(m_nameTexts.last()), number);
    CModelToken& token = add(batch, CModelToken::Name);
    token.number = number;
    setText(batch, token, name);
    return number;
}

void CModelTokenizer::readValue(CModelTokenBatch* batch)
{
    // The name is taken before the value is read, while the reader still holds it.
    const int number = nameNumber(batch, m_xml.attributes().value(QLatin1String("n")));
    addElementText(batch, CModelToken::Value).number = number;
}

void CModelTokenizer::readScripts(CModelTokenBatch* batch)
{
    // The list opens no frame, so its End is added below by hand. It is added after an error as
    // well, which keeps the tokens paired.
    add(batch, CModelToken::Scripts);
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("entry")) {
            skip();
            continue;
        }
        addElementText(batch, CModelToken::Entry);
    }
    add(batch, CModelToken::End);
}

void CModelTokenizer::readPoints(CModelTokenBatch* batch)
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("point")) {
            const QXmlStreamAttributes a = m_xml.attributes();
            CModelTokenBatch::MapPoint point;
            point.x = a.value(QLatin1String("x")).toDouble();
            point.y = a.value(QLatin1String("y")).toDouble();
            point.key = attribute(a, "key");
            point.text = attribute(a, "text");
            point.file = attribute(a, "file");
            batch->textBytes += point.key.size() + point.text.size() + point.file.size();
            // The index is taken before the append, so the first point of a batch is 0. It counts
            // within this batch only, as clearing a batch empties its points.
            add(batch, CModelToken::Point).number = batch->points.size();
            batch->points.append(std::move(point));
        }
        // Runs for a point and for an unknown element alike: the attributes are already copied,
        // and the reader has to reach the end tag before the next sibling can be found.
        skip();
    }
}

void CModelTokenizer::readDatabases(CModelTokenBatch* batch)
{
    QList<CDatabaseInfo> records;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("database")) {
            const QXmlStreamAttributes a = m_xml.attributes();
            CDatabaseInfo d;
            d.name = attribute(a, "name");
            d.cachedFile = attribute(a, "cachedFile");
            d.sourcePath = attribute(a, "sourcePath");
            d.sourceChoiceFlag = flag(a, "sourceChoiceFlag");
            d.recursive = flag(a, "recursive");
            d.writeBack = flag(a, "writeBack");
            d.keyValuePair = flag(a, "keyValuePair");
            d.sourceUrl = attribute(a, "sourceUrl");
            d.savedImages = attribute(a, "savedImages");
            d.xmlTag = attribute(a, "xmlTag");
            d.csvDelimiter = attribute(a, "csvDelimiter");
            d.jsonRootElement = attribute(a, "jsonRootElement");
            d.csvTextQualifier = attribute(a, "csvTextQualifier");
            d.decimalSeparator = attribute(a, "decimalSeparator");
            d.numericFields = attribute(a, "numericFields");
            d.fieldNamesOnFirstLine = flag(a, "fieldNamesOnFirstLine");
            d.local = flag(a, "local");
            d.downloadOnStartup = flag(a, "downloadOnStartup");
            d.translation = flag(a, "translation");
            d.hash = attribute(a, "hash");
            d.sourceIsFolder = flag(a, "sourceIsFolder");
            const QString tables = attribute(a, "tables");
            // Splitting an empty string would give a list with one empty name rather than an empty
            // list. A value of two lines gives two tables.
            if (!tables.isEmpty())
                d.tables = tables.split(QLatin1Char('\n'));
            // A record without a cached file is dropped.
            if (!d.cachedFile.isEmpty())
                records.append(d);
        }
        skip();
    }
    // One token stands for the whole element, even when no record was kept, so the builder then
    // gets an empty list.
    add(batch, CModelToken::Databases).number = batch->databases.size();
    batch->databases.append(records);
}

void CModelTokenizer::readParseQueries(CModelTokenBatch* batch)
{
    QList<CParseQuery> queries;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("query")) {
            skip();
            continue;
        }
        // The attributes are copied before elementText() moves the reader. That call also consumes
        // the end tag, so a query needs no skip() of its own.
        const QXmlStreamAttributes a = m_xml.attributes();
        CParseQuery q;
        q.name = attribute(a, "name");
        q.className = attribute(a, "className");
        q.id = attribute(a, "id");
        q.useCache = flag(a, "useCache");
        // Text that is not a JSON object gives an empty object here, and the query is kept with
        // its name and other attributes.
        q.query = QJsonDocument::fromJson(elementText(m_xml).toUtf8()).object();
        queries.append(q);
    }
    add(batch, CModelToken::Queries).number = batch->queries.size();
    batch->queries.append(queries);
}
