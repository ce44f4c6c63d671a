#include "CModelWriter.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CContentController.h"
#include "CDatabasesModel.h"
#include "CParseQueriesModel.h"
#include "CGenericMapModel.h"
#include "CInheritingGeneratedClass.h"
#include "CMagazine.h"
#include "CModelReader.h"
#include "CModelXmlText.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QXmlStreamWriter>

namespace {

constexpr int kIdIndex = 0;
constexpr int kDelegateTypeIndex = 71;

class Writer
{
public:
    Writer(QByteArray* out, bool exportFlag) : m_xml(out), m_export(exportFlag) { m_xml.setAutoFormatting(true); }

    bool lossless() const { return !m_xml.hasError(); }

    void document(const CProject* project)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("quillora"));
        m_xml.writeAttribute(QStringLiteral("format"), QString::number(CModelReader::currentFormat));
        m_xml.writeAttribute(QStringLiteral("version"), QCoreApplication::applicationVersion());
        m_xml.writeAttribute(QStringLiteral("topBar"), QStringLiteral("0"));
        m_xml.writeAttribute(QStringLiteral("bottomBar"), QStringLiteral("0"));
        object(project->magazine());
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void attribute(const QString& name, const QString& value)
    {
        if (CModelXmlText::isSafe(value, false)) {
            m_xml.writeAttribute(name, value);
        } else {
            m_xml.writeAttribute(name + QStringLiteral(".b64"), CModelXmlText::encode(value));
        }
    }

    void text(const QString& element, const QString& name, const QString& value)
    {
        m_xml.writeStartElement(element);
        if (!name.isNull())
            m_xml.writeAttribute(QStringLiteral("n"), name);
        if (CModelXmlText::isSafe(value, true)) {
            m_xml.writeCharacters(value);
        } else {
            m_xml.writeAttribute(QStringLiteral("enc"), QStringLiteral("b64"));
            m_xml.writeCharacters(CModelXmlText::encode(value));
        }
        m_xml.writeEndElement();
    }

    // The text form of a row's default, worked out once per row.
    QString defaultText(const PropertyRow& row)
    {
        const auto found = m_defaults.constFind(&row);
        if (found != m_defaults.constEnd())
            return found.value();
        const QString text = CGeneratedClass::defaultTextOf(row);
        m_defaults.insert(&row, text);
        return text;
    }


    // The values an object sets itself, by name.
    void values(const CGeneratedClass* object, const QList<int>& skipped = {})
    {
        const auto* inheriting = qobject_cast<const CInheritingGeneratedClass*>(object);
        for (int i = 0; i < object->propertiesCount(); ++i) {
            const PropertyRow* row = object->propertyRow(i);
            if (!row || skipped.contains(i) || (row->flags & PropertyRow::Runtime)
                || (m_export && (row->flags & PropertyRow::EditorOnly)))
                continue;
            if (inheriting && !inheriting->hasOwnValue(i))
                continue;
            const QString value = object->getProperty(i);
            if (!inheriting && value == defaultText(*row))
                continue;
            if (isAlias(object, i))
                continue;
            text(QStringLiteral("p"), QString::fromLatin1(row->name), value);
        }
    }

    // Rows that share their value with an earlier row of the same name are written once.
    bool isAlias(const CGeneratedClass* object, int index)
    {
        auto found = m_aliases.find(object->metaObject());
        if (found == m_aliases.end()) {
            QVector<bool> aliases(object->propertiesCount());
            for (int i = 0; i < aliases.size(); ++i)
                aliases[i] = object->propertyIndex(object->propertyName(i)) != i;
            found = m_aliases.insert(object->metaObject(), aliases);
        }
        return index < found->size() && found->at(index);
    }

    void style(const CStyle* style)
    {
        m_xml.writeStartElement(QStringLiteral("style"));
        values(style);
        if (const CStyleFont* font = style->font(0)) {
            m_xml.writeStartElement(QStringLiteral("font"));
            m_xml.writeAttribute(QStringLiteral("slot"), QStringLiteral("0"));
            values(font);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void scripts(const CBase* base)
    {
        const QList<CScriptEntry> entries = base->scriptAdaptor()->entries();
        if (entries.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("scripts"));
        for (const CScriptEntry& entry : entries)
            text(QStringLiteral("entry"), QString(), entry.toString(true));
        m_xml.writeEndElement();
    }

    void content(const CBlock* block)
    {
        m_xml.writeStartElement(QStringLiteral("delegate"));
        values(block->delegate());
        m_xml.writeEndElement();
        const CGenericMapModel* points = block->processor()->mapModel();
        if (points->count() > 0) {
            m_xml.writeStartElement(QStringLiteral("mapModel"));
            for (int i = 0; i < points->count(); ++i) {
                const MapModelItem item = points->item(i);
                m_xml.writeStartElement(QStringLiteral("point"));
                m_xml.writeAttribute(QStringLiteral("x"), QString::number(item.x, 'g', QLocale::FloatingPointShortest));
                m_xml.writeAttribute(QStringLiteral("y"), QString::number(item.y, 'g', QLocale::FloatingPointShortest));
                attribute(QStringLiteral("key"), item.key);
                attribute(QStringLiteral("text"), item.text);
                attribute(QStringLiteral("file"), item.file);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        if (const CChartModel* chart = block->processor()->chartModel())
            text(QStringLiteral("chart"), QString(), chart->toText());
    }

    void projectParts(const CMagazine* magazine)
    {
        m_xml.writeStartElement(QStringLiteral("projectStyle"));
        values(magazine->styleMagazine());
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("plugged"));
        m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("parseSettings"));
        values(magazine->parseSettings());
        m_xml.writeEndElement();
        databases(magazine->databasesModel()->databases());
        parseQueries(magazine->parseQueriesModel()->queries());
    }

    void flag(const QString& name, bool value) { m_xml.writeAttribute(name, value ? "1" : "0"); }

    void databases(const QList<CDatabaseInfo>& records)
    {
        if (records.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("databases"));
        for (const CDatabaseInfo& d : records) {
            m_xml.writeStartElement(QStringLiteral("database"));
            attribute(QStringLiteral("name"), d.name);
            attribute(QStringLiteral("cachedFile"), d.cachedFile);
            attribute(QStringLiteral("sourcePath"), d.sourcePath);
            flag(QStringLiteral("sourceChoiceFlag"), d.sourceChoiceFlag);
            flag(QStringLiteral("recursive"), d.recursive);
            flag(QStringLiteral("writeBack"), d.writeBack);
            flag(QStringLiteral("keyValuePair"), d.keyValuePair);
            attribute(QStringLiteral("sourceUrl"), d.sourceUrl);
            attribute(QStringLiteral("savedImages"), d.savedImages);
            attribute(QStringLiteral("xmlTag"), d.xmlTag);
            attribute(QStringLiteral("csvDelimiter"), d.csvDelimiter);
            attribute(QStringLiteral("jsonRootElement"), d.jsonRootElement);
            attribute(QStringLiteral("csvTextQualifier"), d.csvTextQualifier);
            attribute(QStringLiteral("decimalSeparator"), d.decimalSeparator);
            attribute(QStringLiteral("numericFields"), d.numericFields);
            flag(QStringLiteral("fieldNamesOnFirstLine"), d.fieldNamesOnFirstLine);
            flag(QStringLiteral("local"), d.local);
            flag(QStringLiteral("downloadOnStartup"), d.downloadOnStartup);
            flag(QStringLiteral("translation"), d.translation);
            attribute(QStringLiteral("hash"), d.hash);
            flag(QStringLiteral("sourceIsFolder"), d.sourceIsFolder);
            attribute(QStringLiteral("tables"), d.tables.join(QLatin1Char('\n')));
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void parseQueries(const QList<CParseQuery>& queries)
    {
        if (queries.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("parseQueries"));
        for (const CParseQuery& q : queries) {
            m_xml.writeStartElement(QStringLiteral("query"));
            attribute(QStringLiteral("name"), q.name);
            attribute(QStringLiteral("className"), q.className);
            attribute(QStringLiteral("id"), q.id);
            flag(QStringLiteral("useCache"), q.useCache);
            const QString json = QString::fromUtf8(QJsonDocument(q.query).toJson(QJsonDocument::Compact));
            if (CModelXmlText::isSafe(json, true)) {
                m_xml.writeCharacters(json);
            } else {
                m_xml.writeAttribute(QStringLiteral("enc"), QStringLiteral("b64"));
                m_xml.writeCharacters(CModelXmlText::encode(json));
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void object(const CBase* base)
    {
        m_xml.writeStartElement(QStringLiteral("object"));
        const auto* block = qobject_cast<const CBlock*>(base);
        switch (base->objectType()) {
        case CEnums::ObjectTypeProject:
            m_xml.writeAttribute(QStringLiteral("kind"), QStringLiteral("magazine"));
            break;
        case CEnums::ObjectTypePage:
            m_xml.writeAttribute(QStringLiteral("kind"), QStringLiteral("page"));
            break;
        case CEnums::ObjectTypeGroup:
            m_xml.writeAttribute(QStringLiteral("kind"), QStringLiteral("group"));
            break;
        default:
            m_xml.writeAttribute(QStringLiteral("kind"), QStringLiteral("block"));
            break;
        }
        m_xml.writeAttribute(QStringLiteral("id"), QString::number(base->id()));
        if (block)
            m_xml.writeAttribute(QStringLiteral("delegate"), QString::number(int(block->delegateType())));
        values(base, block ? QList<int>{kIdIndex, kDelegateTypeIndex} : QList<int>{kIdIndex});
        style(base->style());
        if (const auto* magazine = qobject_cast<const CMagazine*>(base))
            projectParts(magazine);
        if (block)
            content(block);
        scripts(base);
        for (const CBase* child : base->children())
            object(child);
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    QHash<const PropertyRow*, QString> m_defaults;
    QHash<const QMetaObject*, QVector<bool>> m_aliases;
    bool m_export;
};

} // namespace

QByteArray CModelWriter::write(const CProject* project, bool exportFlag, bool* ok)
{
    QByteArray out;
    if (!project || !project->magazine()) {
        if (ok)
            *ok = false;
        return out;
    }
    Writer writer(&out, exportFlag);
    writer.document(project);
    if (ok)
        *ok = writer.lossless();
    return out;
}
