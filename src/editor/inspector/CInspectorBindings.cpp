/*
 * Joins the inspector's form fields to properties of the current document objects, in both
 * directions. The binding tables name a field and a property index per row; resolveFields turns
 * them once into lists of widgets and labels, and the bind and update methods walk those lists, so
 * it has to run before them. Edits are bound to the project or to whatever is selected, while
 * bindShowRows brings an object's values into the fields. The update methods repeat only the
 * showing half, for the object, container or page that is current when they run.
 */
#include "CInspector.h"

#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CEditorUtils.h"
#include "CInspectorBindingTable.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"
#include "CInspectorForm.h"

#include <QDebug>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace {

constexpr int projectStyleCommand = 19;
constexpr int magazineCommand = 18;
// These three pick the kind of selected object an edit goes to in bindUiToBaseSelection. They are
// plain ints like the command numbers above, so swapping one for another still compiles.
constexpr int selectedPages = 1;
constexpr int selectedGroups = 2;
constexpr int selectedBlocks = 3;
constexpr int bodyFont = 0;

// Tests the ShowOnly bit alone: a GroupsOnly row still counts as an edit row.
bool isEditRow(const CInspectorBindingRow* row) { return !(row->flags & CInspectorBindingTable::ShowOnly); }

} // namespace

CInspector::Fields CInspector::resolve(const CInspectorBindingRow* rows, int count,
                                      const ControlsByName& controls) const
{
    Fields fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i) {
        Field field;
        // The field keeps a pointer into the table instead of a copy, so the row arrays have to
        // outlive the panel's field lists.
        field.row = rows + i;
        const QString name = QLatin1String(rows[i].field);
        const auto known = controls.constFind(name);
        // A name held twice is looked up as findChild orders the panel, so the same control answers.
        field.widget = known != controls.constEnd() && *known ? *known : findChild<QWidget*>(name);
        if (!field.widget)
            qWarning() << "Inspector: the form has no field" << rows[i].field;
        field.label = field.widget ? getUiLabel(field.widget) : nullptr;
        // A row whose control was not found is kept too, with null widget and label, so the list
        // has one entry per table row, in table order.
        fields.append(field);
    }
    return fields;
}

void CInspector::resolveFields()
{
    // One walk of the panel for every table's fields: a search per field walked the whole
    // panel each time, a few hundred times at start-up.
    ControlsByName controls;
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        // The first control of a name is stored and a second turns the entry to null. The entry
        // stays in the map, so a third cannot register itself as if it were unique.
        const auto known = controls.find(name);
        if (known == controls.end())
            controls.insert(name, widget);
        else
            *known = nullptr;
    }
    const auto fieldsOf = [this, &controls](const CInspectorBindingTable::Table& table) {
        return resolve(table.rows, table.count, controls);
    };
    m_projectStyleFields = fieldsOf(CInspectorBindingTable::projectStyle());
    m_magazineFields = fieldsOf(CInspectorBindingTable::magazine());
    m_styleFields = fieldsOf(CInspectorBindingTable::style());
    m_fontFields = fieldsOf(CInspectorBindingTable::font());
    m_pageItemFields = fieldsOf(CInspectorBindingTable::pageItems());
    m_pageFields = fieldsOf(CInspectorBindingTable::pages());
    m_blockFields = fieldsOf(CInspectorBindingTable::block());

    // Split positions are dotted digit lists: "1.2.1" gives the parts' shares.
    const QRegularExpression digits(QStringLiteral("[1-9]?(\\.[1-9]?){0,9}"));
    // Up to ten parts, each a single letter or empty: "l..r" passes, "lr" does not. The digit
    // pattern works the same way and also refuses 0.
    const QRegularExpression letters(QStringLiteral("[A-Za-z]?(\\.[A-Za-z]?){0,9}"));
    m_ui->fontSplitRatio->setValidator(new QRegularExpressionValidator(digits, m_ui->fontSplitRatio));
    m_ui->fontSplitFontRatio->setValidator(new QRegularExpressionValidator(digits, m_ui->fontSplitFontRatio));
    for (QLineEdit* alignment : {m_ui->fontSplitHAlign, m_ui->fontSplitVAlign}) {
        alignment->setValidator(new QRegularExpressionValidator(letters, alignment));
        // textEdited fires for typing but not for setText, so lowering the text inside the handler
        // does not call it again. setText moves the cursor to the end, hence the saved position.
        connect(alignment, &QLineEdit::textEdited, alignment, [alignment](const QString& text) {
            if (text == text.toLower())
                return;
            const int cursor = alignment->cursorPosition();
            alignment->setText(text.toLower());
            alignment->setCursorPosition(cursor);
        });
    }
}

// A null object binds nothing, so callers may pass a current page or style that does not exist.
// Index bounds are inclusive, and a negative one leaves that side open.
void CInspector::bindShowRows(const Fields& fields, CAbstractGeneratedClass* object, int scope, int first, int last,
                              int flagsMask, int flagsWanted)
{
    CBindingProcessor* processor = bindingProcessor();
    if (!object || !processor)
        return;
    for (const Field& field : fields) {
        const int index = field.row->index;
        if ((first >= 0 && index < first) || (last >= 0 && index > last))
            continue;
        // With the default mask 0 every row passes, since flags & 0 equals the wanted 0. With mask
        // ShowOnly and wanted 0, a row with flags 1 is skipped and one with flags 2 passes.
        if ((field.row->flags & flagsMask) != flagsWanted)
            continue;
        processor->bindGeneratedClassToUiComponent(object, index, field.widget,
                                                   CBindingProcessor::BindingType(scope), field.label);
    }
}

void CInspector::bindMagazineStyleUi()
{
    // The choice lists are filled before any value is bound to them, and even when there is no
    // project to bind.
    setupFloatingBox(m_ui->magazineStyleFloatingBlocks);
    setupSwipeDirectionsBox(m_ui->magazineStylePageChangerSwipeDirection);
    setupDarkModeBox(m_ui->magazineStyleDarkMode);
    CMagazine* projectMagazine = magazine();
    CBindingProcessor* processor = bindingProcessor();
    if (!projectMagazine || !processor)
        return;
    CStyleMagazine* style = projectMagazine->styleMagazine();
    bindShowRows(m_projectStyleFields, style, CBindingProcessor::PermanentBinding, 0, 1);
    for (const Field& field : qAsConst(m_projectStyleFields)) {
        if (isEditRow(field.row))
            processor->bindUiToGeneratedClass(field.widget, style, field.row->index, projectStyleCommand);
    }
    // Takes up where the first call stopped: that one covered indexes 0 and 1, this one is
    // open-ended from 2, so no row is shown twice.
    bindShowRows(m_projectStyleFields, style, CBindingProcessor::PermanentBinding, 2);
}

void CInspector::bindMagazine()
{
    setupProjectOrientation(m_ui->magazineAllowOrientation);
    {
        // Filling the box changes its current index. Blocking its signals keeps that from reaching
        // the slots as if the author had picked a device.
        const QSignalBlocker blocker(m_ui->magazineTargetDevice);
        setupTargetDevice(m_ui->magazineTargetDevice);
    }
    setupRatioFillMode(m_ui->magazineRatioFillMode);
    setupRatioHorizontalAlignment(m_ui->magazineRatioAnchorsHorizontal);
    setupRatioVerticalAlignment(m_ui->magazineRatioAnchorsVertical);
    setupRenderer(m_ui->magazineVideoRenderer);
    // Stored in tenths of a second, shown in seconds; the player waits what is shown.
    m_ui->magazineScreensaverActivationTime->setProperty(CEditorUtils::uiValueFactorProperty(),
                                                         QVariant::fromValue(0.1f));
    // With the factor 0.1 a stored 50 reads as 5 s. Factor and suffix are in place before the
    // bindings below are made.
    m_ui->magazineScreensaverActivationTime->setSuffix(tr(" s"));
    CMagazine* projectMagazine = magazine();
    CBindingProcessor* processor = bindingProcessor();
    if (!projectMagazine || !processor)
        return;
    for (const Field& field : qAsConst(m_magazineFields))
        processor->bindUiToGeneratedClass(field.widget, projectMagazine, field.row->index, magazineCommand);
    bindShowRows(m_magazineFields, projectMagazine, CBindingProcessor::PermanentBinding);
}

// Edits are bound to the selection and need no current object; only the showing of rows 0 to 63
// does. Rows 64 to 74 and the font get just their edit half here, and updateBaseToUiBindings
// supplies the other.
void CInspector::bindUiToSelectedStyle()
{
    CBindingProcessor* processor = bindingProcessor();
    if (!processor)
        return;
    const auto bindEdits = [&](int first, int last) {
        for (const Field& field : qAsConst(m_styleFields)) {
            const int index = field.row->index;
            if (index >= first && index <= last && isEditRow(field.row))
                processor->bindUiToStyleOfSelection(field.widget, index);
        }
    };
    bindEdits(0, 63);
    if (CBase* base = currentBase())
        bindShowRows(m_styleFields, base->style(), CBindingProcessor::CurrentBaseBinding, 0, 63);
    // A style row with an index above 74 would get no edit binding until this range is widened.
    bindEdits(64, 74);
    for (const Field& field : qAsConst(m_fontFields))
        processor->bindUiToFontStyleOfSelection(field.widget, bodyFont, field.row->index);
}

void CInspector::bindUiToSelectedBase()
{
    CBindingProcessor* processor = bindingProcessor();
    if (!processor)
        return;
    for (const Field& field : qAsConst(m_pageItemFields))
        processor->bindUiToBaseSelection(field.widget, selectedGroups, field.row->index);
    // Second pass over the same fields, now for blocks: a GroupsOnly row is left out, so its edits
    // reach selected groups alone.
    for (const Field& field : qAsConst(m_pageItemFields)) {
        if (!(field.row->flags & CInspectorBindingTable::GroupsOnly))
            processor->bindUiToBaseSelection(field.widget, selectedBlocks, field.row->index);
    }
    for (const Field& field : qAsConst(m_pageFields)) {
        if (isEditRow(field.row))
            processor->bindUiToBaseSelection(field.widget, selectedPages, field.row->index);
    }
}

void CInspector::bindUiToSelectedBlocks()
{
    if (CBindingProcessor* processor = bindingProcessor()) {
        for (const Field& field : qAsConst(m_blockFields))
            processor->bindUiToBaseSelection(field.widget, selectedBlocks, field.row->index);
    }
}

void CInspector::updateBaseToUiBindings()
{
    CBase* base = currentBase();
    if (!base)
        return;
    // 64, 66 and 68 follow the current object here too: bound only on a change of the pages
    // container, they would keep showing the item selected before on the same page.
    bindShowRows(m_styleFields, base->style(), CBindingProcessor::CurrentBaseBinding, -1, -1,
                 CInspectorBindingTable::ShowOnly, 0);
    // Fonts are objects of their own below the style, so they are bound separately, with indexes
    // counted within the font. The current object must have a style here, as it is dereferenced
    // without a check.
    bindShowRows(m_fontFields, base->style()->font(bodyFont), CBindingProcessor::CurrentBaseBinding);
}

void CInspector::updatePageItemToUiBindings()
{
    CPageItem* item = currentPageItem();
    if (!item)
        return;
    // Rows common to all page items come first. A group then gets the GroupsOnly rows in a second
    // call, so together the two calls cover the table without overlap.
    bindShowRows(m_pageItemFields, item, CBindingProcessor::CurrentBaseBinding, -1, -1,
                 CInspectorBindingTable::GroupsOnly, 0);
    if (item->objectType() == CEnums::ObjectTypeGroup)
        bindShowRows(m_pageItemFields, item, CBindingProcessor::CurrentBaseBinding, -1, -1,
                     CInspectorBindingTable::GroupsOnly, CInspectorBindingTable::GroupsOnly);
}

void CInspector::updateBlockToUiBindings()
{
    if (CBlock* block = currentBlock())
        bindShowRows(m_blockFields, block, CBindingProcessor::CurrentBaseBinding);
}

void CInspector::updateContainerToUiBindings()
{
    CPage* page = currentPage();
    // Falls back from the page's style to the project's, and to null without a project, in which
    // case nothing is bound. Only ShowOnly rows are taken, the ones updateBaseToUiBindings leaves
    // out.
    CStyle* style = page ? page->style() : (magazine() ? magazine()->style() : nullptr);
    bindShowRows(m_styleFields, style, CBindingProcessor::CurrentPagesContainerBinding, -1, -1,
                 CInspectorBindingTable::ShowOnly, CInspectorBindingTable::ShowOnly);
}

void CInspector::updatePageToUiBindings()
{
    bindShowRows(m_pageFields, currentPage(), CBindingProcessor::CurrentPageBinding);
}

// Shows the frames that suit the control type, matched by exact, case-sensitive name. "Image
// button" gets borders, image and spacing; "Text area" gets none of the six; a name not listed
// here gets borders only.
void CInspector::whenControlTypeChanged(const QString& type)
{
    const bool list = type == QLatin1String("Listview");
    m_ui->frameControlBorders->setVisible(type != QLatin1String("Text area"));
    m_ui->frameControlSlider->setVisible(type == QLatin1String("Slider") || type == QLatin1String("Switch")
                                         || type == QLatin1String("Dial"));
    m_ui->frameControlImage->setVisible(type == QLatin1String("Image button"));
    m_ui->frameControlList->setVisible(list || type == QLatin1String("Tumbler"));
    m_ui->frameControlSpacing->setVisible(list || type == QLatin1String("Image button"));
    m_ui->frameControlSeparator->setVisible(list);
}
