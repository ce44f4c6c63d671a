// The widget inspector's pages that do more than bind: the table page, web snapshots and archives,
// form controls, charts, the recorder, the camera and the switches.

#include "CInspectorWidget.h"

#include "CAppPaths.h"
#include "CBasePropertyCommand.h"
#include "CBlock.h"
#include "CBlockProperties.h"
#include "CCameraDelegate.h"
#include "CChartModel.h"
#include "CChartSeriesModel.h"
#include "CDelegatePropertyCommand.h"
#include "CEditorUtils.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CRecordDelegate.h"
#include "CSqlActionsProcessor.h"
#include "CSqlModel.h"
#include "CStyleMagazine.h"
#include "CTableFieldsDialog.h"
#include "CTableDelegate.h"
#include "CUndoCommand.h"
#include "CWebDelegate.h"
#include "CWebSnapshot.h"
#include "CWidgetBindingTable.h"
#include "CWidgetTableLayouts.h"
#include "IEditor.h"
#include "InspectorWidgetHelpers.h"
#include "ui_CInspectorWidget.h"

#include <QAudioRecorder>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QUrl>

using InspectorWidgetHelpers::checkConnection;
using InspectorWidgetHelpers::delegateOf;

namespace {

// Marks the page headers of the two group lists, so that a group titled like a page is never
// mistaken for one.
constexpr int kGroupHeaderRole = Qt::UserRole + 7;

// The form-control fields and the control kinds (combo positions, bit n for position n) that show them.
struct Shown
{
    // Object name of the form widget, looked up at run time through uiControl. A name that matches
    // no widget is skipped silently, so renaming a widget in the form means renaming it here too.
    const char* control;
    // One bit for each combo position, built with at(): a field shown at positions 0 and 5 holds 1
    // + 32 = 33.
    unsigned positions;
};

// Valid for positions 0 to 31. Shifting by a negative number is undefined, which is why the
// callers test for index >= 0 before they call it.
constexpr unsigned at(int position) { return 1u << position; }

// Labels have their own rows beside the fields they describe, because hiding a field does not hide
// its label. The bits follow the order of the combo's entries, so inserting an entry in the middle
// shifts the meaning of every row after it.
const Shown controlFields[] = {
    {"delegateControlsCheckable", at(0) | at(5)},
    {"delegateControlsChecked", at(0) | at(5) | at(6)},
    {"delegateControlsExclusive", at(0) | at(5) | at(6)},
    {"delegateControlsValue", at(2) | at(3)},
    {"delegateControlsValueLabel", at(2) | at(3)},
    {"delegateControlsPlaceholderText", at(2) | at(3)},
    {"delegateControlsPlaceholderTextLabel", at(2) | at(3)},
    {"delegateControlsInputMask", at(2) | at(3)},
    {"delegateControlsInputMaskLabel", at(2) | at(3)},
    {"delegateControlsReadOnly", at(2) | at(3)},
    {"delegateControlsSelectByMouse", at(2) | at(3)},
    {"delegateControlsInputValidator", at(3)},
    {"delegateControlsInputValidatorLabel", at(3)},
    {"delegateControlsMaxTextLength", at(3)},
    {"delegateControlsMaxTextLengthLabel", at(3)},
    {"delegateControlsCurrentIndex", at(1) | at(4) | at(7) | at(8)},
    {"delegateControlsLabelCurrentIndex", at(1) | at(4) | at(7) | at(8)},
    {"delegateControlsLabel", at(0) | at(5) | at(9)},
    {"delegateControlsLabelLabel", at(0) | at(5) | at(9)},
    {"sliderRangeFrame", at(1) | at(7)},
    {"delegateControlsMinimumValueLabel", at(1) | at(7)},
    {"delegateControlsStepSize", at(1) | at(7)},
    {"delegateControlsStepSizeLabel", at(1) | at(7)},
    {"delegateControlsModel", at(4) | at(8)},
    {"delegateControlsModelLabel", at(4) | at(8)},
    {"delegateControlsModelData", at(4) | at(8)},
    {"delegateControlsModelDataLabel", at(4) | at(8)},
    {"delegateControlsOrientation", at(8)},
    {"delegateControlsOrientationLabel", at(8)},
    {"delegateControlsAnimateHighlight", at(8)},
    {"delegateControlsListAlignment", at(8)},
    {"delegateControlsListAlignmentLabel", at(8)},
    {"controlImageFrame", at(5)},
    {"delegateControlsButtonImageLabel", at(5)},
    {"controlSelectedImageFrame", at(5)},
    {"delegateControlsButtonSelectedImageLabel", at(5)},
    {"delegateControlsOkButton", at(9)},
    {"delegateControlsCancelButton", at(9)},
    {"delegateControlsMsgBoxInfo", at(9)},
};

// Ten bits, for chart positions 0 to 9. A chart type added after them needs a wider mask, or its
// axis and grid fields stay hidden.
constexpr unsigned kAllChartTypes = 0x3ffu;

// Position 3 is the one type with a hole size and an angle and without axes, grid or labels, hence
// the mask with that bit removed: 0x3ff without 0x008 is 0x3f7.
const Shown chartFields[] = {
    {"delegateChartsHoleSize", at(3)},
    {"HoleSizeLabel", at(3)},
    {"delegateChartsAngle", at(3)},
    {"AngleLabel", at(3)},
    {"delegateChartsXAxis", kAllChartTypes & ~at(3)},
    {"delegateChartsYAxis", kAllChartTypes & ~at(3)},
    {"delegateChartsXGrid", kAllChartTypes & ~at(3)},
    {"delegateChartsYGrid", kAllChartTypes & ~at(3)},
    {"delegateChartsXLabels", kAllChartTypes & ~at(3)},
    {"delegateChartsYLabels", kAllChartTypes & ~at(3)},
    {"delegateChartsLabelsSize", kAllChartTypes & ~at(3)},
    {"delegateChartsLabelsSizeLabel", kAllChartTypes & ~at(3)},
    {"delegateChartsLineWidth", at(0) | at(1)},
    {"delegateChartsLineWidthLabel", at(0) | at(1)},
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Table page

void CInspectorWidget::on_delegateTableLayoutType_currentIndexChanged(int index)
{
    // The bit for the layout's position decides whether a control is shown: a mask of 6 means
    // layouts 1 and 2. With no layout selected, index is -1 and all listed controls are hidden;
    // the index test comes first so that the shift is not done with -1.
    for (const auto* row = CWidgetTableLayouts::visibilityBegin(); row != CWidgetTableLayouts::visibilityEnd(); ++row) {
        if (auto* widget = qobject_cast<QWidget*>(uiControl(QString::fromLatin1(row->control))))
            widget->setVisible(index >= 0 && (row->layouts & (1u << index)));
    }
    // The field rows depend on the layout too, so they are rebuilt with the same index.
    setupTableDelegateFields(index);
}

void CInspectorWidget::setupTableDelegateFields(int layoutType)
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    QTableWidget* table = ui->tableItemFields;
    // Deletes the old items but keeps the row and column counts, which matters below when the
    // layout's field names are not known.
    table->clearContents();
    // List and Table show the chosen fields in their order, or every field when none is chosen.
    const bool chosenList = layoutType == 1 || layoutType == 2;
    // The bound fields are one comma-separated string on the block. The two list-like layouts use
    // the dialog's own parser, so that what is shown here matches what the dialog offers; the
    // others split the string by position, one field for each named slot.
    const QStringList bound = chosenList ? CTableFieldsDialog::parseFields(block->dbFieldName())
                                         : block->dbFieldName().split(QLatin1Char(','));
    bool known = false;
    QStringList names = CWidgetTableLayouts::fieldNames(layoutType, &known);
    if (chosenList) {
        // These layouts have no fixed slots, so the rows are numbered after the chosen fields: two
        // fields give "item 1" and "item 2". When none is chosen, a single row with a blank name
        // remains to carry the "Every field" text.
        names.clear();
        for (int i = 0; i < bound.size(); ++i)
            names << QStringLiteral("item %1").arg(i + 1);
        if (names.isEmpty())
            names << QString();
        known = true;
    }
    // An unknown layout keeps the row count the table already has.
    if (known)
        table->setRowCount(names.size());
    // Widens the table when needed but does not narrow it: the three columns are number, slot name
    // and bound field.
    if (table->columnCount() < 3)
        table->setColumnCount(3);
    table->setColumnWidth(0, 30);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        // The table may have more rows than there are names if the layout is unknown, so the slot
        // cell is filled only where a name exists.
        if (row < names.size())
            table->setItem(row, 1, new QTableWidgetItem(names.at(row)));
        auto* field = new QTableWidgetItem;
        // Rows past the bound fields are marked as open. With three slots and "title,price" bound,
        // the third row shows the red placeholder; in a list-like layout it is no omission, and
        // the text says that all fields are shown.
        if (row < bound.size()) {
            field->setText(bound.at(row));
        } else if (chosenList) {
            field->setText(tr("Every field"));
        } else {
            field->setText(tr("<SELECT FIELD>"));
            field->setBackground(QColor(Qt::red));
        }
        // The table takes ownership of the item and deletes it with the next clearContents.
        table->setItem(row, 2, field);
    }
}

// The eight buttons differ only in the template number, which whenSqlTemplateSelected looks up in
// the layouts table.
void CInspectorWidget::on_pushButtonTemplate_1_clicked() { whenSqlTemplateSelected(1); }
void CInspectorWidget::on_pushButtonTemplate_2_clicked() { whenSqlTemplateSelected(2); }
void CInspectorWidget::on_pushButtonTemplate_3_clicked() { whenSqlTemplateSelected(3); }
void CInspectorWidget::on_pushButtonTemplate_4_clicked() { whenSqlTemplateSelected(4); }
void CInspectorWidget::on_pushButtonTemplate_5_clicked() { whenSqlTemplateSelected(5); }
void CInspectorWidget::on_pushButtonTemplate_6_clicked() { whenSqlTemplateSelected(6); }
void CInspectorWidget::on_pushButtonTemplate_7_clicked() { whenSqlTemplateSelected(7); }
void CInspectorWidget::on_pushButtonTemplate_8_clicked() { whenSqlTemplateSelected(8); }

void CInspectorWidget::whenSqlTemplateSelected(int newTemplate)
{
    // The controls are written as the program; the changes go out as one undo step, so that
    // one undo takes the whole template back.
    const QStringList targets = m_editor ? m_editor->selectedDelegatePaths(CBlock::DelegateTable) : QStringList();
    // Parent of the single property commands below; it owns them, so they are undone, redone and
    // deleted together.
    auto* parent = new CUndoCommand(nullptr);
    parent->setText(tr("Apply table template"));
    int changed = 0;
    const QList<CWidgetTableLayouts::Value> values = CWidgetTableLayouts::templateValues(newTemplate);
    // A later value of the same control wins, as when the controls were written one by one.
    QHash<QString, double> last;
    // The hash has no order of its own, so the first appearance of a name is kept here. Values
    // a=1, b=2, a=3 are applied as a=3, then b=2.
    QStringList order;
    for (const CWidgetTableLayouts::Value& value : values) {
        const QString name = QString::fromLatin1(value.control);
        if (!last.contains(name))
            order << name;
        last.insert(name, value.value);
    }
    for (const QString& name : qAsConst(order)) {
        // A template may name a control that the form does not have; it is skipped and the rest
        // still apply.
        QObject* control = uiControl(name);
        if (!control)
            continue;
        const double number = last.value(name);
        // The property that holds the control's value differs by widget class, so it is asked for
        // by name. The same name reads the value before and after the write.
        const char* valueProperty = CEditorUtils::getObjectUserProperty(control);
        const QVariant before = control->property(valueProperty);
        auto* box = qobject_cast<QComboBox*>(control);
        // Templates store all values as double: a combo takes its position as an int, a button
        // takes non-zero as checked, and other controls take the number itself.
        if (box)
            CEditorUtils::ChangeHelper::setProgrammatically(control, int(number));
        else if (qobject_cast<QAbstractButton*>(control))
            CEditorUtils::ChangeHelper::setProgrammatically(control, number != 0);
        else
            CEditorUtils::ChangeHelper::setProgrammatically(control, number);
        // What the control now holds is what an edit of it would store.
        const QVariant after = control->property(valueProperty);
        // A control that already had this value needs no command, so applying the same template
        // twice in a row leaves no second undo step.
        if (after == before)
            continue;
        // A combo's position is not necessarily the value stored on the block, so it is translated
        // first; the other controls store what they hold.
        const QVariant stored = box ? QVariant(CEditorUtils::uiValueToValue(box, box->currentIndex())) : after;
        const int index = tableBindingIndex(name);
        // The control has been set by now even if it has no table property or no table block is
        // selected; then there is just nothing to store.
        if (index < 0 || targets.isEmpty())
            continue;
        auto* command = new CDelegatePropertyCommand(targets, CBlock::DelegateTable, parent);
        command->setProperty(index, stored);
        ++changed;
    }
    // execCommand receives the parent with its children. If nothing changed the parent is deleted
    // here, because an empty command would put an undo step on the stack that does nothing.
    if (changed > 0)
        emit execCommand(parent);
    else
        delete parent;
    // Setting the check box from the program does not emit clicked, so the fields that depend on
    // it are brought in line by hand.
    applyFixedSize();
}

void CInspectorWidget::on_delegateTableDelegateSize_clicked(bool checked)
{
    // Rows and columns are one way to size the cells, width and height the other; exactly one pair
    // is open for editing.
    ui->delegateTableDelegateRows->setEnabled(!checked);
    ui->delegateTableDelegateCols->setEnabled(!checked);
    ui->delegateTableDelegateWidth->setEnabled(checked);
    ui->delegateTableDelegateHeight->setEnabled(checked);
}

void CInspectorWidget::applyFixedSize()
{
    // Replays the click handler with the box's present state, for callers that changed the box
    // without a click.
    on_delegateTableDelegateSize_clicked(ui->delegateTableDelegateSize->isChecked());
}

void CInspectorWidget::setupTableComboBox()
{
    // Each entry expands to a source text and its comment, which fills the two members. The
    // comment separates the two translations, and its order must match that of the boxes below.
    static const struct
    {
        const char* source;
        const char* comment;
    } noGroup[] = {
        QT_TRANSLATE_NOOP3("CInspectorWidget", "No group selected", "tableSelectedGroup"),
        QT_TRANSLATE_NOOP3("CInspectorWidget", "No group selected", "tableSelectedGroupActive"),
    };
    QComboBox* boxes[] = {ui->delegateTableSelectedGroup, ui->delegateTableSelectedGroupActive};
    const CProject* project = CProject::instance();
    const CMagazine* magazine = project ? project->magazine() : nullptr;
    for (int b = 0; b < 2; ++b) {
        QComboBox* box = boxes[b];
        // While this object lives, changes of the box count as made by the program, so that
        // refilling the list is not taken for a choice of the user.
        const CEditorUtils::ChangeHelper mark(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
        const char* comment = noGroup[b].comment;
        box->clear();
        // Runs parallel to the box's items, with the stored id for each position. Each addItem
        // below therefore needs its own entry here, or all later positions would map to the wrong
        // group.
        QVariantList values;
        box->addItem(QCoreApplication::translate("CInspectorWidget", noGroup[b].source, comment));
        values << 0;
        const int pages = magazine ? magazine->pageCountAbs() : 0;
        for (int p = 0; p < pages; ++p) {
            const CPage* page = magazine->pageAtAbs(p);
            if (!page)
                continue;
            // The page's header is added with its first group, so pages without groups leave no
            // trace. A page with id 10 and groups 11 and 12 gives the values 0, 10, 11, 12, with
            // the header at position 1.
            bool header = false;
            for (const CBase* child : page->children()) {
                if (child->objectType() != CEnums::ObjectTypeGroup)
                    continue;
                if (!header) {
                    const QByteArray title = page->title().toUtf8();
                    box->addItem(QCoreApplication::translate("CInspectorWidget", title.constData(), comment));
                    // Lets selectGroupHeader recognise this row as a page, whatever its title
                    // says.
                    box->setItemData(box->count() - 1, true, kGroupHeaderRole);
                    values << page->id();
                    header = true;
                }
                const QByteArray title = child->title().toUtf8();
                box->addItem(QStringLiteral("    ")
                             + QCoreApplication::translate("CInspectorWidget", title.constData(), comment));
                values << child->id();
            }
        }
        // selectStoredValue searches this list to find the position for a stored id.
        box->setProperty(CEditorUtils::uiValuesListProperty(), values);
    }
}

void CInspectorWidget::selectStoredValue(QComboBox* box, int value)
{
    const QVariantList values = box->property(CEditorUtils::uiValuesListProperty()).toList();
    // An id that is no longer in the list, such as that of a deleted group, falls back to position
    // 0, "No group selected".
    int position = 0;
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).toLongLong() == value) {
            position = i;
            break;
        }
    }
    // Showing the stored group is no edit, so the change is marked as the program's.
    const CEditorUtils::ChangeHelper mark(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    box->setCurrentIndex(position);
}

void CInspectorWidget::whenTableSelected()
{
    auto* table = delegateOf<CTableDelegate>(currentBlock(), CBlock::DelegateTable);
    if (!table)
        return;
    // The lists must be rebuilt first: the two calls below look the ids up in the values that this
    // fills in.
    setupTableComboBox();
    selectStoredValue(ui->delegateTableSelectedGroup, table->tableSelectedGroup());
    selectStoredValue(ui->delegateTableSelectedGroupActive, table->tableSelectedGroupActive());
}

void CInspectorWidget::selectGroupHeader(QComboBox* box, int index)
{
    // A page header is no group: the page's first group, the next item, is meant.
    if (index <= 0 || index >= box->count() - 1 || !box->itemData(index, kGroupHeaderRole).toBool())
        return;
    // This runs the changed-index slot a second time, now on a group row without the header mark,
    // so it stops there. With the header at position 1, the box ends on position 2.
    box->setCurrentIndex(index + 1);
}

void CInspectorWidget::on_delegateTableSelectedGroup_currentIndexChanged(const QString& text)
{
    // The text is ignored because titles may repeat between pages; the position is unambiguous.
    Q_UNUSED(text)
    selectGroupHeader(ui->delegateTableSelectedGroup, ui->delegateTableSelectedGroup->currentIndex());
}

void CInspectorWidget::on_delegateTableSelectedGroupActive_currentIndexChanged(const QString& text)
{
    Q_UNUSED(text)
    selectGroupHeader(ui->delegateTableSelectedGroupActive, ui->delegateTableSelectedGroupActive->currentIndex());
}

void CInspectorWidget::tableDelegateApplyPath()
{
    // The editor does the work and is given the block's id rather than the block itself.
    CBlock* block = currentBlock();
    if (m_editor && block)
        m_editor->applyTablePath(block->id());
}

// A table block connected to a database chooses its shown fields among the database's columns;
// one without a database is connected first.
void CInspectorWidget::on_pushButtonTableFields_clicked()
{
    CBlock* block = currentBlock();
    // Rows are non-null only if there is a block with a database, which makes it valid to use the
    // block in the tests that follow.
    const CSqlModel* rows = block && !block->database().isEmpty() ? block->sqlModel() : nullptr;
    if (!rows || rows->columnNames().isEmpty() || block->delegateType() != CBlock::DelegateTable) {
        emit openDatabaseConnection();
        return;
    }
    CTableFieldsDialog dialog(this);
    // The dialog opens with the present choice, in its order, over all columns of the database.
    dialog.setFields(rows->columnNames(), CTableFieldsDialog::parseFields(block->dbFieldName()));
    if (dialog.exec() != QDialog::Accepted || !block)
        return;
    // The same comma-separated form that setupTableDelegateFields reads back.
    const QString fields = dialog.chosenFields().join(QLatin1Char(','));
    // Accepting the dialog without a change makes no undo step.
    if (fields == block->dbFieldName())
        return;
    auto* command = new CUndoCommand(tr("Select fields"));
    (new CBasePropertyCommand(block, command))->setProperty(CBlockProperties::DbFieldNameRow, fields);
    emit execCommand(command);
    // The rows of the field table depend on the chosen fields, so they are filled again from the
    // block after the command has been sent.
    setupTableDelegateFields(ui->delegateTableLayoutType->currentIndex());
}

void CInspectorWidget::on_tableItemFields_doubleClicked(QModelIndex index)
{
    Q_UNUSED(index)
    on_pushButtonTableFields_clicked();
}

void CInspectorWidget::whenDatabaseSelected() { updateBlockTab(); }

int CInspectorWidget::tableBindingIndex(const QString& control)
{
    // Control names are matched together with the table kind, because the binding table holds rows
    // for other kinds as well. The first match counts.
    for (const auto* row = CWidgetBindingTable::begin(); row != CWidgetBindingTable::end(); ++row) {
        if (row->kind == CBlock::DelegateTable && control == QLatin1String(row->control))
            return row->index;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Web snapshots and archives

QRect CInspectorWidget::snapshotCrop(const QSize& container, double scale, const QSize& page, const QSizeF& block,
                                     double pixelRatio)
{
    // The page is centred in the container and the block on the page, so each edge is the sum of
    // two margins. With a container of 1000 by 800, scale 0.5, a page of 1200 by 1000, a block of
    // half its width and height and ratio 2: left is 200 + 150 = 350, top 150 + 125 = 275, the
    // size 300 by 250, and the result (700, 550, 600, 500).
    const double pw = page.width();
    const double ph = page.height();
    // Negative when the scaled page is wider than the container by more than the block's own
    // margin; saveWebSnapshot cuts the rectangle to the picture for that reason.
    const int left = int((container.width() - scale * pw) * 0.5 + (1 - block.width()) * pw * 0.5 * scale);
    const int top = int((container.height() - scale * ph) * 0.5 + (1 - block.height()) * ph * 0.5 * scale);
    const int width = int(block.width() * pw * scale);
    const int height = int(block.height() * ph * scale);
    // The grabbed picture counts device pixels.
    return QRect(int(left * pixelRatio), int(top * pixelRatio), int(width * pixelRatio), int(height * pixelRatio));
}

void CInspectorWidget::on_delegateWebCreateSnapshot_clicked()
{
    CBlock* block = currentBlock();
    // m_webSnapshot is a guarded pointer that turns null when the snapshot object is deleted, so
    // while one is being taken further clicks end here.
    if (!block || block->delegateType() != CBlock::DelegateWeb || !m_editor || m_webSnapshot)
        return;
    CMagazine* magazine = this->magazine();
    m_webSnapshot = new CWebSnapshot(m_editor, block, magazine ? magazine->styleMagazine() : nullptr, this);
    // Loading takes time and the block may be deleted meanwhile; the guarded pointer then turns
    // null and the picture is dropped.
    const QPointer<CBlock> pictured(block);
    // Copied now, since the warning may be shown after the block is gone.
    const QString path = block->path();
    connect(m_webSnapshot, &CWebSnapshot::taken, this, [this, pictured](const QPixmap& picture) {
        if (pictured)
            saveWebSnapshot(pictured, picture);
    });
    connect(m_webSnapshot, &CWebSnapshot::pageNotLoaded, this, [this, path] {
        m_editor->viewWarning(tr("The page did not finish loading, so no snapshot was taken."), path);
    });
    // One snapshot at a time: the next click is heard once this one has ended.
    connect(m_webSnapshot, &CWebSnapshot::taken, m_webSnapshot, &QObject::deleteLater);
    connect(m_webSnapshot, &CWebSnapshot::pageNotLoaded, m_webSnapshot, &QObject::deleteLater);
    // Started last, with all the connections in place, so that an early result is not missed.
    m_webSnapshot->start();
}

void CInspectorWidget::saveWebSnapshot(CBlock* block, const QPixmap& grabbed)
{
    // A failed grab gives a null picture, and there is nothing to crop.
    if (grabbed.isNull())
        return;
    CMagazine* magazine = this->magazine();
    const QWidget* container = m_editor->viewContainer();
    const QSize containerSize = container ? container->size() : QSize();
    const QSize pageSize = magazine ? QSize(magazine->width(), magazine->height()) : QSize();
    // The picture's size and the crop are both in device pixels, so they can be intersected
    // directly. Parts of the block that reach outside the view are cut off here, since they were
    // not grabbed.
    const QRect crop = snapshotCrop(containerSize, m_editor->scale(), pageSize, QSizeF(block->width(), block->height()),
                                    grabbed.devicePixelRatio())
                           .intersected(QRect(QPoint(0, 0), grabbed.size()));
    // Also reached when there is no container or no magazine, because an empty size gives no
    // usable area.
    if (crop.isEmpty())
        return;
    const QPixmap picture = grabbed.copy(crop);
    // The X's are replaced to make the name unique, and the suffix after them is kept.
    QTemporaryFile file(CAppPaths::tempPath() + QStringLiteral("snapshot_XXXXXX.jpg"));
    // The file must outlive this method, since the data processor is handed just its name. For the
    // same reason the failure branch has to remove it itself.
    file.setAutoRemove(false);
    if (!file.open() || !picture.save(&file, "JPG")) {
        file.remove();
        m_editor->viewWarning(tr("The snapshot could not be saved."), file.errorString());
        return;
    }
    // Writes out buffered data, so that the processor finds a complete file under that name.
    file.close();
    if (CEditorDataProcessor* processor = dataProcessor())
        processor->cacheFiles(CEditorDataProcessor::QueriedDelegateWebSnapshotFile, QStringList{block->path()},
                              QStringList{file.fileName()});
}

void CInspectorWidget::on_delegateWebArchive_clicked()
{
    const QString source = QFileDialog::getExistingDirectory(nullptr, tr("Select Output Folder"), QDir::currentPath(),
                                                             QFileDialog::ShowDirsOnly);
    if (source.isEmpty())
        return;
    // Looked up after the dialog has closed, so the archive goes to the block that is current
    // then.
    auto* web = delegateOf<CWebDelegate>(currentBlock(), CBlock::DelegateWeb);
    if (!web)
        return;
    if (CAppPaths::isInside(source, CAppPaths::cachePath())) {
        // The copy would land inside its own source and copy itself again, without end.
        if (m_editor)
            m_editor->viewWarning(tr("This folder holds the project cache and cannot be archived."), source);
        return;
    }
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name;
    do {
        name.clear();
        // The alphabet has 62 characters and bounded(62) yields 0 to 61, so the closing zero of
        // the array is not picked.
        for (int i = 0; i < 32; ++i)
            name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    } while (QFileInfo::exists(CAppPaths::resolveInCache(name)));
    const QString target = CAppPaths::resolveInCache(name);
    QDir().mkpath(target);
    CEditorUtils::copyFolder(source, target);
    // The bare folder name is stored, not the full path; on_delegateWebBlockTree_doubleClicked
    // resolves it against the cache again. That keeps the value valid if the cache is somewhere
    // else next time.
    web->setWebArchive(name);
    // The archive is set on the delegate directly, without an undo command, so the document has to
    // be marked as changed by hand.
    markDocumentModified();
    updateBlockTab();
}

void CInspectorWidget::on_delegateWebBlockTree_doubleClicked(QModelIndex index)
{
    auto* web = delegateOf<CWebDelegate>(currentBlock(), CBlock::DelegateWeb);
    // The folder is derived from the block's archive afresh, so the test below holds for the block
    // that is current now and not for whatever folder the tree was last showing.
    const QString folder = web ? CAppPaths::resolveInCache(web->webArchive()) : QString();
    const QString file = m_fileSystemModel.filePath(index);
    // A link inside the archive may point anywhere; only what stays inside is opened.
    if (folder.isEmpty() || file.isEmpty() || !CAppPaths::isInside(folder, file))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// ---------------------------------------------------------------------------------------------
// Form controls, charts, recorder, camera and switches

void CInspectorWidget::whenDelegateControlTypeChanged(int index)
{
    // Position 3, for instance, shows the rows with bit 8 set, such as the validator and the
    // maximum length, and hides the others. Without a selection, index is -1 and all of the listed
    // fields are hidden.
    for (const Shown& field : controlFields) {
        if (auto* widget = qobject_cast<QWidget*>(uiControl(QString::fromLatin1(field.control))))
            widget->setVisible(index >= 0 && (field.positions & at(index)));
    }
    // Sent after the fields have been switched, so a receiver finds the page already in the state
    // of the new kind.
    emit controlType(ui->delegateControlsControlsType->currentText());
}

void CInspectorWidget::setControlsText(double newIndex)
{
    CBlock* block = currentBlock();
    // The signal behind this may come while another kind of block is current, and only a form
    // control takes the value.
    if (block && block->delegateType() == CBlock::DelegateControls)
        block->setControlsText(newIndex);
}

void CInspectorWidget::whenDelegateChartsTypeChanged(int index)
{
    // The same scheme as for the form controls, over the chart table: position 3 shows hole size
    // and angle, the other nine types show axes, grid and labels.
    for (const Shown& field : chartFields) {
        if (auto* widget = qobject_cast<QWidget*>(uiControl(QString::fromLatin1(field.control))))
            widget->setVisible(index >= 0 && (field.positions & at(index)));
    }
}

void CInspectorWidget::setupChartSource()
{
    // setModel calls this for each chart shown; the model, the note and their connections are made
    // on the first call and then kept.
    if (m_drawnChart)
        return;
    m_drawnChart = new CChartSeriesModel(this);
    // Unbound, the table holds the stored series and edits them itself: only a change of binding
    // reloads it then, not the echo of its own edit.
    connect(m_drawnChart, &QAbstractItemModel::modelReset, this, [this] {
        // A visible note means that the table still shows database rows, so the binding has just
        // been dropped and one reload is due. That reload hides the note, and later resets of an
        // unbound chart pass by. isHidden is asked because it tells whether the note itself was
        // hidden, even while the whole page is not on screen.
        if (chartDrawsDatabase() || (m_chartSource && !m_chartSource->isHidden()))
            loadData();
    });
    QTableWidget* table = ui->delegateChartsLineName;
    m_chartSource = new QWidget(table->parentWidget());
    m_chartSource->setObjectName(QStringLiteral("delegateChartsDataSource"));
    auto* row = new QHBoxLayout(m_chartSource);
    row->setContentsMargins(0, 0, 0, 0);
    m_chartSourceText = new QLabel(m_chartSource);
    m_chartSourceText->setObjectName(QStringLiteral("delegateChartsDataSourceText"));
    m_chartSourceText->setWordWrap(true);
    row->addWidget(m_chartSourceText, 1);
    auto* open = new QPushButton(tr("SQL designer"), m_chartSource);
    open->setObjectName(QStringLiteral("delegateChartsOpenSqlDesigner"));
    row->addWidget(open);
    connect(open, &QAbstractButton::clicked, this, &CInspectorWidget::openDatabaseConnection);
    m_chartSource->hide();
    // Above the series table, across the page: the note speaks for the table below it.
    int position = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    auto* form = qobject_cast<QFormLayout*>(table->parentWidget()->layout());
    if (form)
        form->getWidgetPosition(table, &position, &role);
    if (position >= 0)
        form->insertRow(position, m_chartSource);
}

// The name the project lists a database file under; the file's own name when it is not listed.
QString CInspectorWidget::databaseName(const QString& file)
{
    for (const CSqlActionsProcessor::DatabaseInfo& info : CSqlActionsProcessor::instance()->databases()) {
        // Listed databases are matched by their cached file. An entry without a name does not
        // count, so the user sees the file name rather than a blank.
        if (info.cachedFile == file && !info.name.isEmpty())
            return info.name;
    }
    return file;
}

bool CInspectorWidget::chartDrawsDatabase() const
{
    // Also answers false before setupChartSource has made the model, so loadData may be called at
    // any time.
    return m_drawnChart && m_drawnChart->block() && m_drawnChart->drawsDatabase();
}

void CInspectorWidget::setModel(CChartModel* model)
{
    // Without this the previous chart would go on reloading the table, and setting the same model
    // again would reload it twice for each change.
    for (const QMetaObject::Connection& connection : qAsConst(m_chartConnections))
        disconnect(connection);
    m_chartConnections.clear();
    m_chartModel = model;
    setEnabled(model != nullptr);
    // Has to come before the blocker below, which needs the model to exist.
    setupChartSource();
    CBlock* block = currentBlock();
    {
        // The table loads once below.
        const QSignalBlocker blocker(m_drawnChart);
        // Passing null for a missing chart or a block of another kind detaches the drawn model, so
        // that chartDrawsDatabase answers false for it.
        m_drawnChart->setBlock(model && block && block->delegateType() == CBlock::DelegateCharts ? block : nullptr);
    }
    if (!model) {
        // Loading without a model empties the table and hides the note.
        loadData();
        return;
    }
    // Undo of a type change and scripts replace the series: the table follows.
    m_chartConnections << connect(model, &QAbstractItemModel::modelReset, this, &CInspectorWidget::loadData)
                       << connect(model, &CChartModel::colorsChanged, this, &CInspectorWidget::loadData);
    loadData();
}

// The database's rows as the chart draws them, one series a row; read-only, since they are
// edited in the SQL designer. The colours stay the chart's own, by row.
void CInspectorWidget::loadDrawnChart()
{
    // Called by loadData once chartDrawsDatabase has answered true, which is what guarantees that
    // m_drawnChart exists. The table has been cleared and its signals are blocked at this point.
    QTableWidget* table = ui->delegateChartsLineName;
    const int rows = m_drawnChart->rowCount();
    const int columns = m_drawnChart->columnCount();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    QStringList headers;
    for (int column = 0; column < columns; ++column)
        headers << m_drawnChart->headerData(column, Qt::Horizontal).toString();
    table->setHorizontalHeaderLabels(headers);
    const QStringList colors = m_chartModel ? m_chartModel->colors() : QStringList();
    for (int row = 0; row < rows; ++row) {
        // There may be more rows than colours, as the database can grow on its own; the extra rows
        // get an invalid colour and stay unpainted.
        const QColor color = row < colors.size() ? CEditorUtils::stringToColor(colors.at(row)) : QColor();
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem(m_drawnChart->text(row, column));
            // Leaving out the editable flag makes the cell read-only; it can still be selected,
            // which the colour field needs to know the current row.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // The first cell of a row carries the colour for its whole series.
            if (color.isValid() && column == 0)
                item->setBackground(color);
            table->setItem(row, column, item);
        }
    }
}

void CInspectorWidget::loadData()
{
    QTableWidget* table = ui->delegateChartsLineName;
    // Filling the table would otherwise report each new cell as an edit and each new current item
    // as a selection.
    const QSignalBlocker blocker(table);
    table->clear();
    // Asked once, so that note, headers, edit triggers and rows agree within one load.
    const bool fromDatabase = chartDrawsDatabase();
    if (m_chartSource) {
        m_chartSource->setVisible(fromDatabase);
        if (fromDatabase) {
            m_chartSourceText->setText(tr("The data comes from the database \"%1\" and is edited in the SQL designer.")
                                           .arg(databaseName(m_drawnChart->block()->database())));
        }
    }
    // Database rows have several named columns; a stored series is a single column that needs no
    // heading.
    table->horizontalHeader()->setVisible(fromDatabase);
    table->setEditTriggers(fromDatabase ? QAbstractItemView::NoEditTriggers
                                        : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                              | QAbstractItemView::AnyKeyPressed);
    // A guarded pointer, so this also covers a chart that was deleted since the last load.
    if (!m_chartModel) {
        table->setRowCount(0);
        return;
    }
    if (fromDatabase) {
        loadDrawnChart();
        return;
    }
    const int rows = m_chartModel->rowCount();
    table->setRowCount(rows);
    // Takes the table back from the column count that a database chart may have left.
    table->setColumnCount(1);
    const QStringList colors = m_chartModel->colors();
    for (int row = 0; row < rows; ++row) {
        auto* item = new QTableWidgetItem(m_chartModel->data(row, 0));
        const QColor color = row < colors.size() ? CEditorUtils::stringToColor(colors.at(row)) : QColor();
        if (color.isValid())
            item->setBackground(color);
        table->setItem(row, 0, item);
    }
}

void CInspectorWidget::updateData(int row, int column)
{
    if (!m_chartModel)
        return;
    // A cell without an item has nothing to read.
    QTableWidgetItem* item = ui->delegateChartsLineName->item(row, column);
    if (!item)
        return;
    const QString text = item->text();
    // The background doubles as storage for the series colour. An unset brush still reports black
    // as its colour, so the style has to be asked to tell "no colour" from a chosen black.
    const QColor color = item->background().style() == Qt::NoBrush ? QColor() : item->background().color();
    {
        // The model's own change signals would reload the table under this edit.
        const QSignalBlocker blocker(ui->delegateChartsLineName);
        QStringList colors = m_chartModel->colors();
        if (color.isValid()) {
            // Colours are kept by row, so gaps are filled with empty strings: with two colours and
            // an edit in row 4, the list grows to five entries and the last one is set.
            while (colors.size() <= row)
                colors << QString();
            colors[row] = CEditorUtils::colorToString(color);
            // An edit of the text alone leaves the colours equal, and then the model is not
            // written.
            if (colors != m_chartModel->colors()) {
                const QSignalBlocker modelBlocker(m_chartModel.data());
                m_chartModel->setColors(colors);
            }
        }
        // The database's rows are shown, not stored: only their colours are the chart's.
        if (!chartDrawsDatabase()) {
            m_chartModel->setData(row, column, text);
            // The model may store something other than what was typed, so the cell is brought in
            // line with the stored text. The blocked signals keep this correction from coming back
            // as another edit.
            const QString stored = m_chartModel->data(row, column);
            if (item->text() != stored)
                item->setText(stored);
        }
    }
    // Chart data is written without an undo command, so the change is recorded here.
    markDocumentModified();
}

void CInspectorWidget::on_delegateChartsLineName_currentItemChanged(QTableWidgetItem* current,
                                                                    QTableWidgetItem* previous)
{
    Q_UNUSED(previous)
    if (!current)
        return;
    // An unset brush would give black, so it is read as no colour and the field is shown empty.
    const QColor color = current->background().style() == Qt::NoBrush ? QColor() : current->background().color();
    // Marks the change as the program's; onDelegateChartsLineColorChanged checks for this mark and
    // does not paint the row again just because it was selected.
    const CEditorUtils::ChangeHelper mark(ui->delegateChartsLineColor, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    ui->delegateChartsLineColor->setColor(color.isValid() ? CEditorUtils::colorToString(color) : QString());
}

void CInspectorWidget::onDelegateChartsLineColorChanged(QString newColor)
{
    if (CEditorUtils::ChangeHelper::getReason(ui->delegateChartsLineColor)
        == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;
    QTableWidgetItem* item = ui->delegateChartsLineName->currentItem();
    const QColor color = CEditorUtils::stringToColor(newColor);
    // The colour is put on the cell and not written to the model here; updateData reads it back
    // from the cell's background. An invalid colour or no current cell leaves the table unchanged.
    if (item && color.isValid())
        item->setBackground(color);
}

void CInspectorWidget::showRecorderValue(QComboBox* box, const QVariant& value)
{
    // The box only reflects the recorder here; without the blocker, moving it would lead back to
    // writeRecorder.
    const QSignalBlocker blocker(box);
    int position = box->findData(value);
    // A stored value that this machine's backend does not offer is added to the list, so it is
    // shown as it is. A rate of 11025 missing from the list becomes a new last entry.
    if (position < 0) {
        box->addItem(value.toString(), value);
        position = box->count() - 1;
    }
    box->setCurrentIndex(position);
}

// The recorder's choice lists, asked of the media backend when a recorder is first shown: the
// backend's plugins take long to load and most projects have no recorder.
void CInspectorWidget::fillRecorderChoices()
{
    // A filled container list means that all three lists are filled, since they are filled
    // together and the first entry is added even if the backend offers none.
    if (ui->delegateRecordFileContainer->count() > 0)
        return;
    // The recorder answers the capability queries only; it is not kept.
    auto* recorder = new QAudioRecorder;
    // Adding the first entry to an empty box makes it current and would be reported as a choice.
    const QSignalBlocker blockContainer(ui->delegateRecordFileContainer);
    const QSignalBlocker blockRate(ui->delegateRecordSampleRate);
    const QSignalBlocker blockChannels(ui->delegateRecordChannels);
    ui->delegateRecordFileContainer->clear();
    // Each list starts with "Default", which carries the recorder's value for no preference: an
    // empty string, 0 and -1. setDefaultRecordDelegate relies on these being at position 0.
    ui->delegateRecordFileContainer->addItem(tr("Default"), QString());
    for (const QString& container : recorder->supportedContainers())
        ui->delegateRecordFileContainer->addItem(container, container);
    ui->delegateRecordSampleRate->clear();
    ui->delegateRecordSampleRate->addItem(tr("Default"), 0);
    for (int rate : recorder->supportedAudioSampleRates())
        ui->delegateRecordSampleRate->addItem(QString::number(rate), rate);
    ui->delegateRecordChannels->clear();
    ui->delegateRecordChannels->addItem(tr("Default"), -1);
    for (int channels : {1, 2, 4})
        ui->delegateRecordChannels->addItem(QString::number(channels), channels);
    recorder->deleteLater();
}

void CInspectorWidget::stopFollowingRecorder()
{
    // Handles are kept so that exactly these connections are dropped, leaving others to the same
    // recorder alone.
    for (const QMetaObject::Connection& connection : qAsConst(m_recorderConnections))
        disconnect(connection);
    m_recorderConnections.clear();
}

void CInspectorWidget::followRecorder()
{
    // Comes before the test for a recorder, so that moving on to another kind of block also ends
    // the following of the old one.
    stopFollowingRecorder();
    auto* recorder = delegateOf<CRecordDelegate>(currentBlock(), CBlock::DelegateRecord);
    if (!recorder)
        return;
    fillRecorderChoices();
    // Refreshes all three boxes whichever value changed. Capturing the recorder's plain pointer is
    // fine here, because the connections have the recorder as sender and end with it.
    const auto show = [this, recorder]() {
        showRecorderValue(ui->delegateRecordFileContainer, recorder->fileContainer());
        showRecorderValue(ui->delegateRecordSampleRate, recorder->sampleRate());
        showRecorderValue(ui->delegateRecordChannels, recorder->channels());
    };
    // Shows the present values first; the connections below then cover later changes, such as
    // those made by scripts.
    show();
    m_recorderConnections << connect(recorder, &CRecordDelegate::fileContainerChanged, this, show)
                          << connect(recorder, &CRecordDelegate::sampleRateChanged, this, show)
                          << connect(recorder, &CRecordDelegate::channelsChanged, this, show);
}

void CInspectorWidget::writeRecorder(QComboBox* box, int index)
{
    auto* recorder = delegateOf<CRecordDelegate>(currentBlock(), CBlock::DelegateRecord);
    // Clearing a box reports index -1, which is no choice and must not reach the recorder.
    if (!recorder || index < 0)
        return;
    // The item's data holds the value to store, not its text, which for the first entry is the
    // translated "Default".
    const QVariant value = box->itemData(index);
    if (box == ui->delegateRecordFileContainer)
        recorder->setFileContainer(value.toString());
    else if (box == ui->delegateRecordSampleRate)
        recorder->setSampleRate(value.toInt());
    else
        recorder->setChannels(value.toInt());
    // The setters work on the delegate directly and leave no undo step, so the document is marked
    // by hand.
    markDocumentModified();
}

void CInspectorWidget::whenDelegateRecordAudioFormatChanged(int index) { Q_UNUSED(index) }

void CInspectorWidget::whenDelegateRecordFileContainerChanged(int index)
{
    writeRecorder(ui->delegateRecordFileContainer, index);
}

void CInspectorWidget::whenDelegateRecordSampleRateChanged(int index)
{
    writeRecorder(ui->delegateRecordSampleRate, index);
}

void CInspectorWidget::whenDelegateRecordChannelsChanged(int index) { writeRecorder(ui->delegateRecordChannels, index); }

void CInspectorWidget::setDefaultRecordDelegate()
{
    // The lists must be filled before position 0 can be selected in them.
    fillRecorderChoices();
    // The reset writes the values; the lists only show them.
    for (QComboBox* box : {ui->delegateRecordFileContainer, ui->delegateRecordSampleRate, ui->delegateRecordChannels}) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
    }
}

void CInspectorWidget::selectCameraDevice(const QString& deviceId)
{
    // The device list has to be set up first, since the lookup below searches it.
    setupCameraDevice();
    // Showing the block's camera is no choice of the author's.
    const QSignalBlocker blocker(ui->delegateCameraDevice);
    // A camera that is not attached is not found and gives -1, so the box shows no selection while
    // the block keeps its stored device.
    ui->delegateCameraDevice->setCurrentIndex(ui->delegateCameraDevice->findData(deviceId));
}

void CInspectorWidget::on_delegateCameraDevice_currentIndexChanged(int index)
{
    // Index -1 means that nothing is selected, and must not overwrite the stored device with an
    // empty one.
    if (!currentBlock() || index < 0)
        return;
    auto* command = new CDelegatePropertyCommand(selectedPaths(), CBlock::DelegateCamera, nullptr);
    // The device id is stored, not the shown name. The command covers all selected blocks, unlike
    // the recorder's fields, which write to the current block directly.
    command->setProperty(CCameraDelegate::DeviceIdRow, ui->delegateCameraDevice->itemData(index).toString());
    emit execCommand(command);
}

void CInspectorWidget::on_delegateComponentEditable_toggled(bool checked)
{
    // Points can be added and removed only while the component is editable; the three buttons
    // switch together.
    ui->delegateCustomAddItem->setEnabled(checked);
    ui->delegateCustomRemoveItem->setEnabled(checked);
    ui->delegateCustomRemoveAll->setEnabled(checked);
}

void CInspectorWidget::on_calendarFixedInterval_toggled(bool checked)
{
    // A fixed interval is given by its start and end dates, otherwise by the interval frame, so
    // one of the two is open at a time.
    ui->delegateCalendarStartedDate->setEnabled(checked);
    ui->delegateCalendarEndedDate->setEnabled(checked);
    ui->frameCalendarInterval->setEnabled(!checked);
}

void CInspectorWidget::whenSelectedDateTypeChanged(int index)
{
    // Only the third entry takes a date of its own; for all others, and for no selection, the date
    // field and its label are hidden.
    ui->delegateInitialDate->setVisible(index == 2);
    ui->delegateInitialDateLabel->setVisible(index == 2);
}

void CInspectorWidget::on_delegateGalleryStyle_currentIndexChanged(int index)
{
    // All three frames are hidden first, so exactly one is left visible. Styles 1 and 3 share the
    // book settings, 2 has the carousel's, and anything else, including -1 for no selection, shows
    // the slider's.
    ui->frameGallerySliderSettings->hide();
    ui->frameGalleryBookSettings->hide();
    ui->frameGalleryCarouselSettings->hide();
    if (index == 1 || index == 3)
        ui->frameGalleryBookSettings->show();
    else if (index == 2)
        ui->frameGalleryCarouselSettings->show();
    else
        ui->frameGallerySliderSettings->show();
}
