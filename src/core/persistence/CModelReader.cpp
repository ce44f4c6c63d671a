#include "CModelReader.h"

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CDatabasesModel.h"
#include "CParseQueriesModel.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CModelXmlDevice.h"
#include "CModelXmlText.h"
#include "CXmlData.h"
#include "CPage.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QBuffer>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QXmlStreamReader>

namespace {

constexpr int kSystemColorsIndex = CStyleMagazineProperties::SystemColorsRow;

// The text of the current element, decoded when it was written in Base64.
QString elementText(QXmlStreamReader& xml)
{
    const bool encoded = xml.attributes().value(QLatin1String("enc")) == QLatin1String("b64");
    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return encoded ? CModelXmlText::decode(text) : text;
}

QString attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    const QString key = QString::fromLatin1(name);
    const QString encoded = key + QStringLiteral(".b64");
    if (attributes.hasAttribute(encoded))
        return CModelXmlText::decode(attributes.value(encoded).toString());
    return attributes.value(key).toString();
}

bool readHeader(QXmlStreamReader& xml, CModelReader::Summary* summary)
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

class Reader
{
public:
    Reader(QIODevice* input, CProject* project) : m_xml(input), m_project(project) {}

    bool run(CModelReader::Summary* summary)
    {
        if (!readHeader(m_xml, summary))
            return false;
        if (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("object")
                || m_xml.attributes().value(QLatin1String("kind")) != QLatin1String("magazine")) {
                summary->error = CModelReader::tr("The project model has no project object.");
                return false;
            }
            readObject(nullptr, 0);
        }
        // The text is read to its end: a model counts only when it is whole, and after the
        // project object only closing markup is left.
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_tooDeep) {
            summary->error =
                CModelReader::tr("The project model nests its pages and groups more than %1 levels deep.")
                    .arg(CModelReader::maxNestingDepth);
            return false;
        }
        if (m_xml.hasError()) {
            summary->error = CModelReader::tr("The project model is damaged: %1 (line %2).")
                                 .arg(m_xml.errorString())
                                 .arg(m_xml.lineNumber());
            return false;
        }
        summary->unknownNames = m_unknown;
        return true;
    }

private:
    void unknown(const CGeneratedClass* object, const QString& name)
    {
        const QString entry = QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('.') + name;
        if (!m_unknown.contains(entry)) {
            qWarning().noquote() << "Unknown property in the project model:" << entry;
            m_unknown.append(entry);
        }
    }

    // <p n="name">value</p> elements of one object; other elements go to `other`.
    template <typename Other> void readValues(CGeneratedClass* object, Other other)
    {
        readValuesInto([object] { return object; }, other);
    }

    // The index of a property by its name as the reader holds it. Classes are few and their
    // names in a file fewer: a short list per class spares a string per value of a load.
    int propertyIndex(const CGeneratedClass* object, const QStringRef& name)
    {
        const QMetaObject* meta = object->metaObject();
        if (m_lastClass < 0 || m_known.at(m_lastClass).meta != meta) {
            m_lastClass = -1;
            for (int i = 0; i < m_known.size() && m_lastClass < 0; ++i) {
                if (m_known.at(i).meta == meta)
                    m_lastClass = i;
            }
            if (m_lastClass < 0) {
                m_known.append(KnownNames{meta, {}});
                m_lastClass = m_known.size() - 1;
            }
        }
        QVector<QPair<QString, int>>& names = m_known[m_lastClass].names;
        for (const QPair<QString, int>& known : qAsConst(names)) {
            if (known.first == name)
                return known.second;
        }
        const QString text = name.toString();
        const int index = object->propertyIndex(text);
        names.append(qMakePair(text, index));
        return index;
    }

    // The same, with the object asked of `target` at the first value: a part made on first use
    // stays unmade when the file gives it no values.
    template <typename Target, typename Other> void readValuesInto(Target target, Other other)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("p")) {
                CGeneratedClass* object = target();
                if (!object) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                // The name is looked up before the value is read, while the reader still holds
                // it; the copy of the attributes goes before the reader moves on, or the reader
                // would copy them at its next element.
                int index = -1;
                QString unknownName;
                {
                    const QXmlStreamAttributes attributes = m_xml.attributes();
                    const QStringRef name = attributes.value(QLatin1String("n"));
                    index = propertyIndex(object, name);
                    if (index < 0)
                        unknownName = name.toString();
                }
                const QString value = elementText(m_xml);
                if (index < 0) {
                    unknown(object, unknownName);
                } else if (!object->setProperty(index, value)) {
                    qWarning().noquote() << "Unreadable value for" << object->propertyName(index)
                                         << "in the project model";
                }
            } else if (!other()) {
                m_xml.skipCurrentElement();
            }
        }
    }

    void readStyle(CBase* base)
    {
        const auto style = [base] { return base ? base->style() : nullptr; };
        readValuesInto(style, [&] {
            if (m_xml.name() != QLatin1String("font"))
                return false;
            const int slot = m_xml.attributes().value(QLatin1String("slot")).toInt();
            readValuesInto([&] { return base ? style()->font(slot) : nullptr; }, [] { return false; });
            return true;
        });
    }

    void readScripts(CBase* base)
    {
        QList<CScriptEntry> entries;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("entry")) {
                m_xml.skipCurrentElement();
                continue;
            }
            bool ok = false;
            const CScriptEntry entry = CScriptEntry::fromStr(elementText(m_xml), &ok);
            if (ok)
                entries.append(entry);
            else
                qWarning() << "Unreadable script entry in the project model";
        }
        if (base)
            base->scriptAdaptor()->setEntries(entries);
    }

    void readPoints(CBlock* block)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("point") && block) {
                const QXmlStreamAttributes a = m_xml.attributes();
                block->processor()->mapModel()->addData(a.value(QLatin1String("x")).toDouble(),
                                                        a.value(QLatin1String("y")).toDouble(), attribute(a, "key"),
                                                        attribute(a, "text"), attribute(a, "file"));
            }
            m_xml.skipCurrentElement();
        }
    }

    static bool flag(const QXmlStreamAttributes& a, const char* name)
    {
        return a.value(QLatin1String(name)) == QLatin1String("1");
    }

    void readDatabases(CMagazine* magazine)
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
                if (!tables.isEmpty())
                    d.tables = tables.split(QLatin1Char('\n'));
                if (!d.cachedFile.isEmpty())
                    records.append(d);
            }
            m_xml.skipCurrentElement();
        }
        if (magazine)
            magazine->databasesModel()->setDatabases(records);
    }

    void readParseQueries(CMagazine* magazine)
    {
        QList<CParseQuery> queries;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("query")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes a = m_xml.attributes();
            CParseQuery q;
            q.name = attribute(a, "name");
            q.className = attribute(a, "className");
            q.id = attribute(a, "id");
            q.useCache = flag(a, "useCache");
            q.query = QJsonDocument::fromJson(elementText(m_xml).toUtf8()).object();
            queries.append(q);
        }
        if (magazine)
            magazine->parseQueriesModel()->setQueries(queries);
    }

    CBase* createObject(CBase* parent)
    {
        const QXmlStreamAttributes a = m_xml.attributes();
        const QStringRef kind = a.value(QLatin1String("kind"));
        CBase* object = nullptr;
        if (!parent) {
            object = m_project->magazine();
        } else if (kind == QLatin1String("page")) {
            object = new CPage();
        } else if (kind == QLatin1String("group")) {
            object = new CBlockGroup();
        } else if (kind == QLatin1String("block")) {
            bool ok = false;
            const int delegate = a.value(QLatin1String("delegate")).toInt(&ok);
            object = new CBlock(ok ? CBlock::DelegateEnum(delegate) : CBlock::DelegateNone);
        } else {
            qWarning().noquote() << "Unknown object kind in the project model:" << kind;
            return nullptr;
        }
        bool ok = false;
        const quint32 id = a.value(QLatin1String("id")).toUInt(&ok);
        if (ok && id > 0 && id < 0x80000000u) {
            object->setId(id);
            CBase::reserveId(id);
        }
        if (parent && !parent->insertChild(object, -1)) {
            qWarning() << "An object of the project model stands where it cannot; it is left out";
            delete object;
            return nullptr;
        }
        return object;
    }

    void readObject(CBase* parent, int depth)
    {
        if (depth > CModelReader::maxNestingDepth) {
            m_tooDeep = true;
            m_xml.raiseError(QStringLiteral("nesting limit"));
            return;
        }
        CBase* object = createObject(parent);
        if (!object && parent) {
            m_xml.skipCurrentElement();
            return;
        }
        // By kind rather than by cast: a cast climbs the whole class chain of every object that
        // is not of that class, twice per object of a load.
        const CEnums::ObjectType type = object ? object->objectType() : CEnums::ObjectTypeNone;
        auto* block = type == CEnums::ObjectTypeBlock ? static_cast<CBlock*>(object) : nullptr;
        auto* magazine = type == CEnums::ObjectTypeProject ? static_cast<CMagazine*>(object) : nullptr;
        readValues(object, [&] {
            const QStringRef name = m_xml.name();
            if (name == QLatin1String("style")) {
                readStyle(object);
            } else if (name == QLatin1String("projectStyle") && magazine) {
                readValues(magazine->styleMagazine(), [] { return false; });
            } else if (name == QLatin1String("plugged") && magazine) {
                const QString plugged = m_xml.attributes().value(QLatin1String("name")).toString();
                auto* target = qobject_cast<CGeneratedClass*>(magazine->getPluggedObject(plugged));
                if (!target || plugged != QLatin1String("parseSettings")) {
                    qWarning().noquote() << "Unknown plugged object in the project model:" << plugged;
                    m_xml.skipCurrentElement();
                } else {
                    readValues(target, [] { return false; });
                }
            } else if (name == QLatin1String("databases")) {
                readDatabases(magazine);
            } else if (name == QLatin1String("parseQueries")) {
                readParseQueries(magazine);
            } else if (name == QLatin1String("delegate") && block) {
                readValuesInto([block] { return block->delegate(); }, [] { return false; });
            } else if (name == QLatin1String("mapModel")) {
                readPoints(block);
            } else if (name == QLatin1String("chart") && block && block->processor()->chartModel()) {
                block->processor()->chartModel()->fromText(elementText(m_xml));
            } else if (name == QLatin1String("scripts")) {
                readScripts(object);
            } else if (name == QLatin1String("object")) {
                readObject(object, depth + 1);
            } else {
                return false;
            }
            return true;
        });
    }

    struct KnownNames
    {
        const QMetaObject* meta;
        QVector<QPair<QString, int>> names;
    };

    QXmlStreamReader m_xml;
    CProject* m_project;
    QStringList m_unknown;
    bool m_tooDeep = false;
    QVector<KnownNames> m_known;
    int m_lastClass = -1;
};

// How far a model's first element may stand from its start, and its project style: far past
// any real model, so that a text without them is given up early and never held whole.
constexpr qint64 kHeadReach = 64 << 10;
constexpr qint64 kStyleReach = 16 << 20;

// The header, read with the input cut at its head: a text that is no model is refused there.
bool readHead(CModelXmlDevice* input, QXmlStreamReader& xml, CModelReader::Summary* summary)
{
    input->setReach(kHeadReach);
    const bool model = readHeader(xml, summary);
    input->setReach(0);
    return model;
}

// The project's system colours, read on from the header of `reader`.
QString findSystemColors(QXmlStreamReader& reader)
{
    int depth = 1;
    bool inProjectStyle = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == QLatin1String("projectStyle") && depth == 3)
                inProjectStyle = true;
            else if (inProjectStyle && reader.name() == QLatin1String("p")
                     && reader.attributes().value(QLatin1String("n")) == QLatin1String("systemColors"))
                return elementText(reader);
            else if (reader.name() == QLatin1String("object") && depth > 2)
                return QString(); // the project style comes before the pages
        } else if (reader.isEndElement()) {
            if (inProjectStyle && reader.name() == QLatin1String("projectStyle"))
                return QString();
            --depth;
        }
    }
    return QString();
}

// The model's head, read ahead: whether the text is a model at all, and the project's system
// colours, so that colour values naming them are kept. Both come before the pages: the input
// holds what is read here (a few KiB; kStyleReach at most) and gives it again to the reader
// that builds.
bool readAhead(CModelXmlDevice* input, CModelReader::Summary* summary, QString* systemColors)
{
    input->startTransaction();
    QXmlStreamReader reader(input);
    const bool model = readHead(input, reader, summary);
    if (model) {
        input->setReach(kStyleReach);
        *systemColors = findSystemColors(reader);
        input->setReach(0);
    }
    input->rollbackTransaction();
    return model;
}

// A problem of the input, when there is one, is why the model failed: the reader's complaint
// about the text cut short is beside the point.
void takeProblem(const CModelXmlDevice& input, CModelReader::Summary* summary)
{
    if (input.problem().isEmpty())
        return;
    summary->valid = false;
    summary->damaged = true;
    summary->error = input.problem();
}

// A model file in memory, as a device.
class MemoryFile
{
public:
    explicit MemoryFile(const QByteArray& bytes)
    {
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
    }
    QIODevice* device() { return &m_buffer; }

private:
    QBuffer m_buffer;
};

} // namespace

CModelReader::Summary CModelReader::readInto(QIODevice* file, CProject* project, const std::function<bool()>& aborted)
{
    Summary summary;
    project->clearModel();
    CModelXmlDevice input(file, aborted);
    input.start();
    QString systemColors;
    // An input that failed ahead (an abort among them) is not read again from what it holds.
    if (readAhead(&input, &summary, &systemColors) && input.problem().isEmpty()) {
        if (!systemColors.isEmpty())
            project->magazine()->styleMagazine()->setProperty(kSystemColorsIndex, systemColors);
        summary.valid = Reader(&input, project).run(&summary);
    }
    takeProblem(input, &summary);
    if (!summary.valid)
        project->clearModel();
    return summary;
}

CModelReader::Summary CModelReader::scan(QIODevice* file, const std::function<bool()>& aborted)
{
    // Reading into a private project is the one way to know every name exactly as a load does.
    CProject scratch(nullptr, false);
    return readInto(file, &scratch, aborted);
}

CModelReader::Summary CModelReader::scan(const QByteArray& file)
{
    MemoryFile memory(file);
    return scan(memory.device());
}

CModelReader::Summary CModelReader::scanHeader(QIODevice* file)
{
    Summary summary;
    CModelXmlDevice input(file);
    input.start();
    QXmlStreamReader reader(&input);
    // A problem past the head, where it stopped reading, is not seen here.
    summary.valid = readHead(&input, reader, &summary);
    if (!summary.valid)
        takeProblem(input, &summary);
    return summary;
}

CModelReader::Summary CModelReader::scanHeader(const QByteArray& file)
{
    MemoryFile memory(file);
    return scanHeader(memory.device());
}

bool CModelReader::read(QIODevice* file, CProject* project, QString* error)
{
    if (!project)
        return false;
    const Summary summary = readInto(file, project, {});
    if (!summary.valid) {
        if (error)
            *error = summary.error;
        return false;
    }
    project->setFormatNumber(summary.format);
    if (summary.format <= 16) {
        CXmlData::needImportTopBar = summary.topBar;
        CXmlData::needImportBottomBar = summary.bottomBar;
    }
    project->updateLastUniqueId();
    project->updatePagesCount();
    return true;
}

bool CModelReader::read(const QByteArray& file, CProject* project, QString* error)
{
    MemoryFile memory(file);
    return read(memory.device(), project, error);
}
