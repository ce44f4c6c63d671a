/*
 * Builds the XML of a project in memory by walking its object tree. For each object the walk
 * writes identifying attributes, own values, style, the parts special to a project or block,
 * scripts and then the children, by recursion. One Writer holds the output buffer and the value
 * writer that appends to it, so everything lands in the buffer in call order. The same walk serves
 * saving and comparing: sameObjects() writes both objects of a pair and compares the bytes, so
 * whatever is added to the walk also counts as a difference there.
 */
#include "CModelWriter.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CDatabasesModel.h"
#include "CParseQueriesModel.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CModelReader.h"
#include "CModelValueWriter.h"
#include "CModelXmlOutput.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>

#include <atomic>
#include <cstring>

namespace {

// These two rows are skipped among the values because object() already writes them as the
// attributes id and delegate.
constexpr int kWriterIdIndex = CBaseProperties::IdRow;
constexpr int kWriterDelegateTypeIndex = CBlockProperties::DelegateTypeRow;

// The size of the last model written, to reserve the next one's buffer at once.
std::atomic<int> g_lastSize{64 * 1024};

class Writer
{
public:
    Writer(bool exportFlag, int reserve) : m_xml(reserve), m_values(&m_xml, exportFlag) {}

    bool lossless() const { return m_xml.lossless(); }
    QByteArray take()
    {
        // The size is noted before the buffer is handed over. Relaxed order is enough: the number
        // is only a hint for a later reserve and guards no other data.
        g_lastSize.store(m_xml.size(), std::memory_order_relaxed);
        return m_xml.take();
    }

    // Needs a project that has a magazine, which CModelWriter::write() checks first. The magazine
    // is the root of the object tree.
    void document(const CProject* project)
    {
        m_xml.startDocument();
        m_xml.startElement("quillora");
        m_xml.attribute("format", qlonglong(CModelReader::currentFormat));
        m_xml.attribute("version", QCoreApplication::applicationVersion());
        m_xml.attribute("topBar", QLatin1String("0"));
        m_xml.attribute("bottomBar", QLatin1String("0"));
        object(project->magazine());
        m_xml.endElement();
        m_xml.endDocument();
    }

    // Both objects are written one after the other at the same depth, so that equal objects give
    // equal bytes; the element in front makes every object start after a finished element.
    void startComparing()
    {
        // This outer element is never ended: the text is only compared in the buffer and not
        // handed out.
        m_xml.startElement("compare");
        m_xml.startElement("start");
        m_xml.endElement();
    }

    bool same(const CBase* first, const CBase* second)
    {
        // Offsets are kept rather than pointers, since the buffer may move as it grows. With
        // offsets 20, 120 and 220 both texts are 100 bytes long, and bytes 20 to 119 are compared
        // with bytes 120 to 219. Differing lengths settle the matter before memcmp, which would
        // otherwise read past the second text.
        const int start = m_xml.size();
        object(first);
        const int middle = m_xml.size();
        object(second);
        const int end = m_xml.size();
        return m_xml.lossless() && middle - start == end - middle
               && std::memcmp(m_xml.data() + start, m_xml.data() + middle, size_t(middle - start)) == 0;
    }

private:
    void values(const CGeneratedClass* object, int skipped = -1, int alsoSkipped = -1)
    {
        m_values.write(object, skipped, alsoSkipped);
    }

    // A style or body font never made is a fresh one, with no values of its own, and is written
    // as such without making it.
    void style(const CStyle* style)
    {
        // Both elements are written even for a null style, so a style never made and one made
        // without own values give the same bytes.
        m_xml.startElement("style");
        if (style)
            values(style);
        m_xml.startElement("font");
        m_xml.attribute("slot", QLatin1String("0"));
        if (const CStyleFont* font = style ? style->fontIfMade(0) : nullptr)
            values(font);
        m_xml.endElement();
        m_xml.endElement();
    }

    void scripts(const CBase* base)
    {
        const CScriptAdaptor* adaptor = base->scriptAdaptorIfMade();
        // An adaptor never made and one without entries are treated alike: neither leaves a
        // scripts element.
        const QList<CScriptEntry> entries = adaptor ? adaptor->entries() : QList<CScriptEntry>();
        if (entries.isEmpty())
            return;
        m_xml.startElement("scripts");
        for (const CScriptEntry& entry : entries)
            m_xml.textElement("entry", QLatin1String(), entry.toString(true));
        m_xml.endElement();
    }

    void number(const char* name, double value)
    {
        // The shortest text that reads back as the same double: 0.1 gives "0.1", not a long row of
        // digits.
        m_xml.attribute(name, QString::number(value, 'g', QLocale::FloatingPointShortest));
    }

    void content(const CBlock* block)
    {
        // Content never made holds its kind's defaults, which are not written, and no points.
        const CBlockProcessor* processor = block->processorIfMade();
        // Asking only for what is already made keeps saving from creating content. The delegate
        // element is written even when there is nothing to put in it.
        const CGeneratedClass* delegate = processor ? processor->delegateIfMade() : nullptr;
        m_xml.startElement("delegate");
        if (delegate)
            values(delegate);
        m_xml.endElement();
        const CGenericMapModel* points = processor ? processor->mapModelIfMade() : nullptr;
        if (points && points->count() > 0) {
            m_xml.startElement("mapModel");
            for (int i = 0; i < points->count(); ++i) {
                const MapModelItem item = points->item(i);
                m_xml.startElement("point");
                number("x", item.x);
                number("y", item.y);
                m_xml.textAttribute("key", item.key);
                m_xml.textAttribute("text", item.text);
                m_xml.textAttribute("file", item.file);
                m_xml.endElement();
            }
            m_xml.endElement();
        }
        // A chart block always writes its data, the default data too.
        if (block->delegateType() == CBlock::DelegateCharts) {
            // Goes through processor() and not the pointer above, which is null for a block whose
            // content was never made.
            if (const CChartModel* chart = block->processor()->chartModel())
                m_xml.textElement("chart", QLatin1String(), chart->toText());
        }
    }

    // Called for the project object alone, after its style and before its scripts and children.
    void projectParts(const CMagazine* magazine)
    {
        m_xml.startElement("projectStyle");
        values(magazine->styleMagazine());
        m_xml.endElement();
        m_xml.startElement("plugged");
        m_xml.attribute("name", QLatin1String("parseSettings"));
        values(magazine->parseSettings());
        m_xml.endElement();
        databases(magazine->databasesModel()->databases());
        parseQueries(magazine->parseQueriesModel()->queries());
    }

    void flag(const char* name, bool value) { m_xml.attribute(name, QLatin1String(value ? "1" : "0")); }

    void databases(const QList<CDatabaseInfo>& records)
    {
        if (records.isEmpty())
            return;
        m_xml.startElement("databases");
        for (const CDatabaseInfo& d : records) {
            m_xml.startElement("database");
            m_xml.textAttribute("name", d.name);
            m_xml.textAttribute("cachedFile", d.cachedFile);
            m_xml.textAttribute("sourcePath", d.sourcePath);
            flag("sourceChoiceFlag", d.sourceChoiceFlag);
            flag("recursive", d.recursive);
            flag("writeBack", d.writeBack);
            flag("keyValuePair", d.keyValuePair);
            m_xml.textAttribute("sourceUrl", d.sourceUrl);
            m_xml.textAttribute("savedImages", d.savedImages);
            m_xml.textAttribute("xmlTag", d.xmlTag);
            m_xml.textAttribute("csvDelimiter", d.csvDelimiter);
            m_xml.textAttribute("jsonRootElement", d.jsonRootElement);
            m_xml.textAttribute("csvTextQualifier", d.csvTextQualifier);
            m_xml.textAttribute("decimalSeparator", d.decimalSeparator);
            m_xml.textAttribute("numericFields", d.numericFields);
            flag("fieldNamesOnFirstLine", d.fieldNamesOnFirstLine);
            flag("local", d.local);
            flag("downloadOnStartup", d.downloadOnStartup);
            flag("translation", d.translation);
            m_xml.textAttribute("hash", d.hash);
            flag("sourceIsFolder", d.sourceIsFolder);
            // The list becomes one attribute with a line break between names: tables A and B are
            // stored as two lines.
            m_xml.textAttribute("tables", d.tables.join(QLatin1Char('\n')));
            m_xml.endElement();
        }
        m_xml.endElement();
    }

    void parseQueries(const QList<CParseQuery>& queries)
    {
        if (queries.isEmpty())
            return;
        m_xml.startElement("parseQueries");
        for (const CParseQuery& q : queries) {
            m_xml.startElement("query");
            m_xml.textAttribute("name", q.name);
            m_xml.textAttribute("className", q.className);
            m_xml.textAttribute("id", q.id);
            flag("useCache", q.useCache);
            // The query's JSON is the element's text, so it follows all the attributes. The
            // compact form adds no indentation or line breaks to it.
            m_xml.textCharacters(QString::fromUtf8(QJsonDocument(q.query).toJson(QJsonDocument::Compact)));
            m_xml.endElement();
        }
        m_xml.endElement();
    }

    // Any type without a case of its own is written as a block.
    static const char* kind(const CBase* base)
    {
        switch (base->objectType()) {
        case CEnums::ObjectTypeProject:
            return "magazine";
        case CEnums::ObjectTypePage:
            return "page";
        case CEnums::ObjectTypeGroup:
            return "group";
        default:
            return "block";
        }
    }

    // Attributes must come straight after startElement(), before values() or style() put child
    // elements into the object.
    void object(const CBase* base)
    {
        m_xml.startElement("object");
        // By the kind each class gives: a cast up the meta-object chain for each of thousands of
        // objects was a tenth of every autosave.
        const CEnums::ObjectType type = base->objectType();
        // The static_cast checks nothing: a class that reports ObjectTypeBlock must really derive
        // from CBlock. For other types the pointer stays null and the block steps below are passed
        // over.
        const auto* block = type == CEnums::ObjectTypeBlock ? static_cast<const CBlock*>(base) : nullptr;
        m_xml.attribute("kind", QLatin1String(kind(base)));
        m_xml.attribute("id", qlonglong(base->id()));
        if (block)
            m_xml.attribute("delegate", qlonglong(block->delegateType()));
        // For an object that is no block the second index is -1, which leaves out no further row.
        values(base, kWriterIdIndex, block ? kWriterDelegateTypeIndex : -1);
        style(base->styleIfMade());
        if (type == CEnums::ObjectTypeProject)
            projectParts(static_cast<const CMagazine*>(base));
        if (block)
            content(block);
        scripts(base);
        // Children are nested inside their parent's element in childAt() order, so a changed order
        // of children also makes two objects differ in same(). The recursion goes as deep as the
        // tree.
        for (int i = 0; i < base->childCount(); ++i)
            object(base->childAt(i));
        m_xml.endElement();
    }

    // Must stay declared before m_values: members are constructed in this order, and m_values is
    // given the address of m_xml.
    CModelXmlOutput m_xml;
    CModelValueWriter m_values;
};

} // namespace

QByteArray CModelWriter::write(const CProject* project, bool exportFlag, bool* ok)
{
    if (!project || !project->magazine()) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    // The spare 64 KiB leave room for a model that has grown since the last save. The first call
    // reserves 65536 + 65536 = 131072 bytes.
    Writer writer(exportFlag, g_lastSize.load(std::memory_order_relaxed) + 64 * 1024);
    writer.document(project);
    // Asked before take() hands the text over. The text is returned even when this is false, so a
    // caller has to look at ok and not just at an empty result.
    if (ok)
        *ok = writer.lossless();
    return writer.take();
}

QVector<bool> CModelWriter::sameObjects(const QVector<QPair<const CBase*, const CBase*>>& pairs)
{
    // As saved, editor-only values included: the pairs are told apart by what the author keeps.
    Writer writer(false, 64 * 1024);
    // One writer serves all the pairs, so the plans made for a class are used again, while the
    // buffer keeps growing with each pair written.
    writer.startComparing();
    QVector<bool> result;
    // The result has one entry for each pair, in the same order. A pair with a null pointer gives
    // false, even when both are null, and nothing is written for it.
    result.reserve(pairs.size());
    for (const auto& pair : pairs)
        result.append(pair.first && pair.second && writer.same(pair.first, pair.second));
    return result;
}
