#pragma once

#include "CModelReader.h"
#include "CModelTokenBatch.h"

#include <QAtomicInt>
#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

class CModelXmlDevice;

// Turns the XML of a project model into tokens for the object builder, a batch at a time. It
// reads exactly as the builder once read while it built: the same elements read whole, skipped
// or gone into, in the same order, so that every error, every end of the input and every poll
// of an abort falls at the same place of the text. What depends on the objects made (a refused
// object, a plugged object that is not there) is the builder's to decide; the text of such a
// part is read all the same, which costs the input nothing it would not have cost.
class CModelTokenizer
{
public:
    // `input` is read from its current place, which is the start of the model's text.
    explicit CModelTokenizer(CModelXmlDevice* input);

    // Appends tokens to `batch` until it holds about `tokens` of them or `textBytes` of text,
    // or the text ends (a Finish token, and `batch->finished`). False once it has ended.
    bool fill(CModelTokenBatch* batch, int tokens, qint64 textBytes);
    // Once `stop` is set, reading stops soon, wherever it is: past a long run of markup that
    // gives no tokens too. What it gave after that is not to be used.
    void setStop(const QAtomicInt* stop) { m_stop = stop; }

    // The head of a model: its first element, and the format and bars it declares.
    static bool readHeader(QXmlStreamReader& xml, CModelReader::Summary* summary);
    // The text of the current element, decoded when it was written in Base64: the text of its
    // child elements included, and what was read up to an error.
    static QString elementText(QXmlStreamReader& xml);
    // The same appended to `texts`, where a batch keeps its tokens' texts one after another.
    static void appendElementText(QXmlStreamReader& xml, QString* texts);

private:
    enum class Stage { Header, ProjectObject, Body, Tail, Ended };
    enum class Frame : quint8 { Project, Object, Block, Style, Values };

    void step(CModelTokenBatch* batch);
    void finish(CModelTokenBatch* batch);
    CModelToken& add(CModelTokenBatch* batch, CModelToken::Kind kind);
    static void setText(CModelTokenBatch* batch, CModelToken& token, QStringView text);
    CModelToken& addElementText(CModelTokenBatch* batch, CModelToken::Kind kind);
    void beginObject(CModelTokenBatch* batch, bool project);
    void readObjectPart(CModelTokenBatch* batch, bool project, bool block);
    void readValue(CModelTokenBatch* batch);
    void readScripts(CModelTokenBatch* batch);
    void readPoints(CModelTokenBatch* batch);
    void readDatabases(CModelTokenBatch* batch);
    void readParseQueries(CModelTokenBatch* batch);
    int nameNumber(CModelTokenBatch* batch, const QStringRef& name);
    void skip();
    bool stopped() const { return m_stop && m_stop->loadRelaxed() != 0; }

    QXmlStreamReader m_xml;
    CModelXmlDevice* m_input;
    const QAtomicInt* m_stop = nullptr;
    Stage m_stage = Stage::Header;
    QVector<Frame> m_frames;
    CModelTokenBatch::Outcome m_outcome;
    // Property names by their number; a model has few, so each is written out once. The keys
    // look into m_nameTexts, whose texts stay where they are while the list grows.
    QHash<QStringView, int> m_names;
    QVector<QString> m_nameTexts;
};
