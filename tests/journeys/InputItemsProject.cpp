/*
 * Turns a fixed table of items into a project whose pages are told apart by colour. The
 * constructor reads the table and gives each page its colour, so pages() and endColour() can be
 * used at once. write() then makes the media, builds a page and a block for each entry, and links
 * the block's click to the page turn. It also stores each block's id in the page's entry, which
 * itemName() needs, so item names hold only after write() has run.
 */
#include "InputItemsProject.h"
#include "JourneyMedia.h"
#include "JourneyProjectFile.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CDataTableWriter.h"
#include "CGenericMapModel.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CStyle.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The media names are relative to the project folder, and the same constants serve for writing the
// files and for naming them in the blocks. They are built at program start, so an
// InputItemsProject should not be a static object of another source file, which might be
// constructed earlier.
const QString picture = QStringLiteral("picture.png");
const QString document = QStringLiteral("document.pdf");
const QString clip = QStringLiteral("clip.ogv");
const QString tone = QStringLiteral("tone.ogg");
const QString database = QStringLiteral("people.sqlite");

// The colours are spread over twenty pages: the rows below and the last page.
constexpr int pageCount = 20;

// Neighbouring pages differ in brightness, pages two apart in hue: no two colours come within
// the journeys' tolerance of each other.
QColor pageColour(int index)
{
    // With 20 pages the hue steps by 18 degrees: page 0 has hue 0 and brightness 235, page 1 hue
    // 18 and 150, page 2 hue 36 and 235. Index 20 would come round to 360, the hue of page 0, so
    // indexes stay below pageCount.
    return QColor::fromHsv(index * 360 / pageCount, 170, index % 2 ? 150 : 235);
}

struct Row
{
    const char* name;
    CBlock::DelegateEnum kind;
    // Keys are property names of the block's delegate; write() fails on one that the delegate does
    // not have.
    QVariantMap content;
    QRectF geometry;
    const char* view;
    // Read as UTF-8, because the table's text holds a middle dot; name and view are read as
    // Latin-1.
    const char* text;
    InputItemsPage::Kept kept;
};

const QRectF middle(0.3, 0.3, 0.4, 0.3);
// The walk counts a page as shown when more than half of it has its background colour. This
// largest item covers 0.5 * 0.55 = 0.275 of the page and leaves about 0.72, so a much larger one
// would make the walk fail.
const QRectF large(0.25, 0.2, 0.5, 0.55);
const QRectF line(0.3, 0.42, 0.4, 0.08);

// One page a row, in the order they play.
QList<Row> rows()
{
    using Page = InputItemsPage;
    const CBlock::DelegateEnum controls = CBlock::DelegateControls;
    // The slider starts at its minimum because the walk expects the handle in the left quarter
    // before it drags. Gallery, video and table name no file here: write() gives them theirs by
    // kind.
    return {
        {"button", controls, {{"controlType", 0}, {"label", "Button"}}, line, "controlButton", "Button", Page::Nothing},
        {"checkable button",
         controls,
         {{"controlType", 0}, {"label", "Check"}, {"buttonCheckable", true}},
         line,
         "controlButton",
         "Check",
         Page::Nothing},
        {"switch",
         controls,
         {{"controlType", 11}, {"label", "Switch"}},
         line,
         "controlSwitch",
         "Switch",
         Page::Nothing},
        {"slider",
         controls,
         {{"controlType", 5},
          {"controlOrientation", int(Qt::Horizontal)},
          {"minimumValue", 0},
          {"maximumValue", 100},
          {"controlCurrentIndex", 0}},
         QRectF(0.2, 0.42, 0.6, 0.08),
         "controlSlider",
         "",
         Page::SliderDrag},
        {"text field",
         controls,
         {{"controlType", 8}, {"placeholderText", "Type here"}, {"selectByMouse", true}},
         line,
         "controlTextField",
         "Type here",
         Page::TypedText},
        {"text area",
         controls,
         {{"controlType", 7}, {"placeholderText", "Write here"}},
         middle,
         "controlTextArea",
         "Write here",
         Page::Nothing},
        {"dial",
         controls,
         {{"controlType", 3}, {"minimumValue", 0}, {"maximumValue", 10}},
         QRectF(0.4, 0.3, 0.2, 0.3),
         "controlDial",
         "",
         Page::Nothing},
        {"tumbler",
         controls,
         {{"controlType", 9}, {"model", "One\nTwo\nThree"}},
         QRectF(0.4, 0.25, 0.2, 0.4),
         "controlTumbler",
         "Two",
         Page::Nothing},
        {"image button",
         controls,
         {{"controlType", 10}, {"buttonImage", picture}},
         middle,
         "controlImageButton",
         "",
         Page::Nothing},
        {"list view",
         controls,
         {{"controlType", 12}, {"model", "Alpha\nBeta\nGamma\nDelta"}},
         large,
         "controlListItem_1",
         "Beta",
         Page::Nothing},
        {"text", CBlock::DelegateArticle, {{"text", "Words to read"}}, middle, "textView", "", Page::Nothing},
        {"image gallery", CBlock::DelegateGallery, {}, middle, "galleryContent", "", Page::Nothing},
        // A row shows all its fields: the name and the city.
        {"table", CBlock::DelegateTable, {}, large, "tableContent", "Boris \u00b7 Riga", Page::Nothing},
        {"calendar", CBlock::DelegateCalendar, {}, large, "calendarContent", "", Page::Nothing},
        {"chart", CBlock::DelegateCharts, {}, large, "chartView", "", Page::Nothing},
        {"map", CBlock::DelegateGoogleMap, {}, large, "mapContent", "", Page::Nothing},
        {"PDF viewer",
         CBlock::DelegatePdfViewer,
         {{"pdfFile", document}},
         large,
         "pdfViewerContent",
         "",
         Page::Nothing},
        {"video", CBlock::DelegateVideo, {{"muted", true}}, large, "videoOutput", "", Page::Nothing},
        {"audio", CBlock::DelegateAudio, {{"audioFile", tone}}, middle, "audioContent", "", Page::Nothing},
    };
}

bool writeMedia(const QDir& folder, QString* error)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x20, 0x20));
    // The painter is a temporary that ends with this statement, so the image is finished before it
    // is saved.
    QPainter(&image).fillRect(20, 20, 120, 80, Qt::white);
    if (!image.save(folder.filePath(picture))) {
        *error = QStringLiteral("cannot write ") + picture;
        return false;
    }
    {
        // The enclosing braces matter: at their end the painter goes first and then the writer,
        // which completes the PDF file before the project is packed.
        QPdfWriter writer(folder.filePath(document));
        QPainter painter(&writer);
        for (int page = 1; page <= 2; ++page) {
            // A QPdfWriter begins with its first page open, so a new one is asked for only before
            // page 2.
            if (page > 1)
                writer.newPage();
            painter.drawText(200, 200, QStringLiteral("Page %1").arg(page));
        }
    }
    QString tableError;
    // The table row in rows() waits for the text of Boris and Riga, so a change to these records
    // has to be made there too.
    if (!CDataTableWriter::writeFile(folder.filePath(database), {QStringLiteral("name"), QStringLiteral("city")}, {},
                                     {{QStringLiteral("Anna"), QStringLiteral("Oslo")},
                                      {QStringLiteral("Boris"), QStringLiteral("Riga")},
                                      {QStringLiteral("Carla"), QStringLiteral("Lima")}},
                                     &tableError)) {
        *error = database + QStringLiteral(": ") + tableError;
        return false;
    }
    return JourneyMedia::writeClip(folder.filePath(clip), error)
           && JourneyMedia::writeTone(folder.filePath(tone), error);
}

// "<item> · Click → Project · Next page", as the editor's Actions table makes it: the event and
// the action copied from the catalogue, the action's condition left empty.
CScriptEntry clickTurnsThePage(const CBlock* block, const CMagazine* magazine)
{
    // The entry joins an event of the block to an action of the project. Source and target are set
    // first, because the event and the action are looked up by their specs.
    CScriptEntry entry(CScriptEntry::Connection);
    entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), block->id()));
    CScriptMethod event = CIntrospection::getEventInfo(entry.source().spec(), QStringLiteral("eventItemClicked"));
    event.mutableSpec().setType(CEnums::ObjectTypeBlock);
    entry.setEvent(event);
    entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeProject, CEnums::SubObjectSelf), magazine->id()));
    const CScriptMethod action =
        CIntrospection::getActionInfo(entry.target().spec(), QStringLiteral("actionTurnForward"));
    entry.setAction(action);
    QVector<CScriptArgument> arguments;
    // Each parameter the action declares gets one constant holding an invalid QVariant; an action
    // without parameters gets an empty list.
    for (int i = 0; i < action.argumentTypes().size(); ++i)
        arguments << CScriptArgument::createConstArg(QVariant());
    entry.setArguments(arguments);
    return entry;
}

} // namespace

InputItemsProject::InputItemsProject()
{
    const QList<Row> table = rows();
    // The 19 rows take colours 0 to 18 and the last page takes 19. One more row needs a larger
    // pageCount, which also narrows the steps between hues. The check is gone in builds without
    // assertions.
    Q_ASSERT(table.size() < pageCount);
    for (const Row& row : table) {
        InputItemsPage page;
        page.name = QLatin1String(row.name);
        page.kind = int(row.kind);
        // Held as a plain int, so that the header does not need CBlock; write() casts it back.
        page.content = row.content;
        page.geometry = row.geometry;
        page.view = QLatin1String(row.view);
        page.text = QString::fromUtf8(row.text);
        page.kept = row.kept;
        // The size before the page is appended is the page's own index, so the first row gets
        // colour 0.
        page.background = pageColour(m_pages.size());
        m_pages << page;
    }
    m_endColour = pageColour(m_pages.size());
}

QString InputItemsProject::typedText()
{
    return QStringLiteral("typed words");
}

QString InputItemsProject::itemName(const InputItemsPage& page)
{
    // Gives pageItem_0 for any page until write() has filled in the id.
    return QStringLiteral("pageItem_") + QString::number(page.itemId);
}

bool InputItemsProject::write(const QString& folder, const QString& file, QString* error)
{
    const QDir dir(folder);
    if (!QDir().mkpath(folder) || !writeMedia(dir, error))
        return false;

    JourneyProjectFile model(QStringLiteral("Input items"), QStringLiteral("People"), database);
    CMagazine* magazine = model.magazine();

    // Taken by reference, so that the id stored at the end of the loop lands in m_pages, from
    // where pages() hands it out.
    for (InputItemsPage& shown : m_pages) {
        auto* page = new CPage(shown.name);
        page->style()->setPageBackgroundColor(shown.background.name());
        magazine->insertChild(page, -1);
        auto* block = new CBlock(CBlock::DelegateEnum(shown.kind));
        block->setTitle(shown.name);
        block->setGeometry(shown.geometry);
        page->insertChild(block, -1);
        // A QVariantMap runs in the order of its keys, not as the table lists them: the slider
        // gets controlCurrentIndex before controlType, and maximumValue before minimumValue.
        // Settings that depend on an order cannot be expressed in the table.
        for (auto it = shown.content.cbegin(); it != shown.content.cend(); ++it) {
            if (!block->delegate()->QObject::setProperty(qPrintable(it.key()), it.value())) {
                *error = QStringLiteral("%1 has no setting %2").arg(shown.name, it.key());
                return false;
            }
        }
        if (shown.kind == CBlock::DelegateGallery || shown.kind == CBlock::DelegateVideo) {
            // These two kinds take their file as an entry of the map model rather than as a
            // delegate property, so it cannot stand in the row's content.
            block->processor()->mapModel()->addData(0.5, 0.5, QString(), QString(),
                                                    shown.kind == CBlock::DelegateGallery ? picture : clip);
        }
        if (shown.kind == CBlock::DelegateTable) {
            block->setDataSourceType(CBlock::DataSourceSql);
            block->setDatabase(database);
        }
        // The entry and itemId both take the block's id here, once the block is in its page; the
        // two have to name the same block, as the walk finds the item by one and the page turns by
        // the other.
        block->scriptAdaptor()->addEntry(clickTurnsThePage(block, magazine));
        shown.itemId = block->id();
    }
    // The page after the last item gives that item's click somewhere to turn to, and its colour is
    // how the walk sees the turn.
    auto* end = new CPage(QStringLiteral("The end"));
    end->style()->setPageBackgroundColor(m_endColour.name());
    magazine->insertChild(end, -1);
    return model.save(folder, file, error);
}
