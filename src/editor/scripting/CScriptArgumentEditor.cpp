/*
 * Edits one argument of a script row through widgets that follow the model. setIndex() chooses the
 * cell and updateArgument() fills the widgets from it; an edit goes the other way, from a widget's
 * signal through a slot back into the model. The two directions are told apart by the change
 * reason set on a widget: a programmatic change is not written back, and a field the author is
 * typing in is not filled again. m_editorWidget is the one widget whose signals count as edits of
 * the value.
 */
#include "CScriptArgumentEditor.h"

#include "EditorLogging.h"

#include "ui_CScriptArgumentEditor.h"

#include "CBlock.h"
#include "CColorWidget.h"
#include "CDoubleSpinBoxDelegate.h"
#include "CEditorUtils.h"
#include "CEditorUtilsChangeHelper.h"
#include "CIntrospection.h"
#include "CMenuBox.h"
#include "CProject.h"
#include "CScriptEngine.h"
#include "CScriptsModel.h"
#include "CTypingRun.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace {
using Change = CEditorUtils::ChangeHelper;

// A stacked widget asks for the room of its largest page, shown or not: a property page whose
// boxes once held long names kept the editor wide after it went back to a constant, and the
// editor reached under the next one's labels. The pages not shown are left out of the width.
void showPage(QStackedWidget* stack, QWidget* page)
{
    stack->setCurrentWidget(page);
    // Every page is set on each call, not just the new one: the page now shown may have been set
    // to Ignored by an earlier call and has to get its width back.
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* each = stack->widget(i);
        QSizePolicy policy = each->sizePolicy();
        policy.setHorizontalPolicy(each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        each->setSizePolicy(policy);
    }
}

// Shared by every editor of the process (GUI thread only).
QStringList& argumentTypeNames()
{
    static QStringList names;
    return names;
}
// The type box's room beside its text: frame and arrow.
constexpr int typeBoxMargin = 28;
int& typeBoxWidth()
{
    // Zero means not measured yet; the first editor to be shown measures the width for all of
    // them.
    static int width = 0;
    return width;
}

// The key is an action's name followed directly by the argument's position, so "actionParallax2"
// is argument 2 of "actionParallax". The text is what a spin box shows in place of its lowest
// value.
struct SpecialValue
{
    const char* key;
    const char* text;
};
const SpecialValue specialValues[] = {
    {"actionUpdateRowRaw0", "New row"},    {"actionQueryBegin0", "New row"},      {"actionCommitData0", "New row"},
    {"actionSetValueByName0", "New row"}, {"actionRemoveRowByIndex0", "Last row"}, {"actionParallax2", "Infinity"}};

// The order has to match the items of the operator box, because a box index is used to look up a
// text here and the other way round. The first entry stands for no operator and is stored as empty
// text.
const char* const operatorTexts[] = {
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "None"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "equal to (==)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "not equal (!=)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "greater than (>)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "less than (<)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "greater than or equal to (>=)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "less than or equal to (<=)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "contains (includes)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "not contains (!includes)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "starts with (startsWith)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "not starts with (!startsWith)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "ends with (endsWith)"),
    QT_TRANSLATE_NOOP("CScriptArgumentEditor", "not ends with (!endsWith)")};

// The type box's items in their order, by argument type.
const CScriptArgument::Type offeredTypes[] = {CScriptArgument::Const, CScriptArgument::Property,
                                              CScriptArgument::Event, CScriptArgument::ScriptCode};

// Three editors stand side by side in the pane beside the script table: a box as wide as its
// longest choice (a page's or a comparison's name) took the width the table's columns need. The
// box asks for a few characters and shows its whole list when it opens.
constexpr int choiceBoxCharacters = 8;

void narrowChoiceBox(QComboBox* box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(choiceBoxCharacters);
}

// A menu box asks for its longest name when filled; here it asks for a few characters like the
// other boxes, and its menu shows the names whole.
void narrowMenuBox(CMenuBox* box)
{
    box->setMinimumWidth(0);
}

// Slots ask this first: without it, filling a widget from the model would write the same value
// straight back as if the author had entered it.
bool isProgrammatic(const QObject* sender)
{
    return sender && Change::getReason(sender) == Change::ProgrammaticalChange;
}

// The field is applying the author's own edit: it shows the value already, and set again it
// would be reformatted under the cursor (a number box then refused the next keystroke).
bool showsTyping(const QObject* field)
{
    return field && Change::getReason(field) == Change::ReactiveChange;
}
} // namespace

CScriptArgumentEditor::CScriptArgumentEditor(QWidget* parent) : QWidget(parent), m_ui(new Ui::CScriptArgumentEditor)
{
    m_ui->setupUi(this);
    connect(m_ui->type, SIGNAL(currentIndexChanged(int)), this, SLOT(onArgumentTypeIndexChanged()));
    connect(m_ui->conditionOperator, SIGNAL(currentIndexChanged(int)), this, SLOT(onConditionOperatorIndexChanged()));
    connect(m_ui->propertyObject, SIGNAL(currentIndexChanged(int)), this, SLOT(onPropertyBaseChanged()));
    connect(m_ui->propertyProperty, SIGNAL(currentIndexChanged(int)), this, SLOT(onPropertyNameChanged()));
    connect(m_ui->codeEdit, SIGNAL(textChanged()), this, SLOT(onArgumentDataUiChanged()));
    if (argumentTypeNames().isEmpty())
        argumentTypeNames() = CIntrospection::scriptArgumentTypeTextList();
    // The two lists run in parallel: setupValueSpinBox() finds a key in the first and takes the
    // text at the same index from the second.
    for (const SpecialValue& special : specialValues) {
        m_specialValueKeys.append(QString::fromLatin1(special.key));
        m_specialValueTexts.append(QString::fromLatin1(special.text));
    }
}

CScriptArgumentEditor::~CScriptArgumentEditor()
{
    // The form object is not a QObject and has no parent, so it is freed here; the widgets it
    // points to are children of this editor and go with it.
    delete m_ui;
}

QLabel* CScriptArgumentEditor::nameLabel() const { return m_ui->name; }
QComboBox* CScriptArgumentEditor::typeWidget() const { return m_ui->type; }
QComboBox* CScriptArgumentEditor::propertyObjectWidget() const { return m_ui->propertyObject; }
QComboBox* CScriptArgumentEditor::propertyPropertyWidget() const { return m_ui->propertyProperty; }
QWidget* CScriptArgumentEditor::codeEditWidget() const { return m_ui->codeEdit; }
QComboBox* CScriptArgumentEditor::conditionOperatorWidget() const { return m_ui->conditionOperator; }
QComboBox* CScriptArgumentEditor::arithmeticWidget() const { return m_ui->arithmeticComboBox; }

int CScriptArgumentEditor::tallestHeight() const
{
    // A hidden widget still tells its own minimum; the stack of values asks for its tallest page.
    // The operator's two rows stand in for the name, type and values rows, and take less.
    const auto high = [](const QWidget* widget) {
        // A minimum set by hand and the one the widget's content asks for can differ; the larger
        // of them is the room it really takes.
        return qMax(widget->minimumHeight(), widget->minimumSizeHint().height());
    };
    const QMargins around = m_ui->editorLayout->contentsMargins();
    const QMargins typeAround = m_ui->horizontalLayout_9->contentsMargins();
    // A layout can report a negative spacing when its style gives no single value, so it is held
    // at zero or above.
    const int between = qMax(0, m_ui->editorLayout->spacing());
    const int name = high(m_ui->nameLabel) + qMax(0, m_ui->nameRow->spacing()) + high(m_ui->name);
    const int type = qMax(high(m_ui->typeLabel), high(m_ui->type)) + typeAround.top() + typeAround.bottom();
    // Three rows with two gaps: margins of 4, a name of 40, a type of 30, a stack of 60 and a
    // spacing of 6 give 4 + 40 + 6 + 30 + 6 + 60 + 4 = 150.
    return around.top() + name + between + type + between + high(m_ui->dataStack) + around.bottom();
}

QStringList CScriptArgumentEditor::operatorSourceTexts()
{
    QStringList texts;
    for (const char* text : operatorTexts)
        texts.append(QString::fromLatin1(text));
    return texts;
}

// Finds the box item for a stored operator: empty text is item 0, an exact source text is its own
// index, and other text is compared by its token. The result is -1 when nothing matches, so it has
// to be checked before it is used as an index.
int CScriptArgumentEditor::operatorItemIndex(const QString& stored)
{
    const QStringList texts = operatorSourceTexts();
    if (stored.isEmpty())
        return 0;
    const int exact = texts.indexOf(stored);
    if (exact >= 0)
        return exact;
    // Entries saved under another UI language carry that language's text; the token is the same.
    const QString token = CScriptEngine::operatorToken(stored);
    // Starts at 1 because item 0 means no operator, and empty text has already been answered
    // above.
    for (int i = 1; i < texts.size(); ++i) {
        if (CScriptEngine::operatorToken(texts.at(i)) == token)
            return i;
    }
    return -1;
}

// Asks the model by row on each call instead of keeping a pointer. Null without a model or with an
// invalid index; updateArgument() may use the result unchecked only because setupArgumentName()
// has tested it just before.
const CScriptEntry* CScriptArgumentEditor::entry() const
{
    return m_model && m_index.isValid() ? m_model->entryAt(m_index.row()) : nullptr;
}

// Counts from zero at the first argument column and is negative for the columns before it, or for
// an invalid index. setIndex() hides the editor in those cases.
int CScriptArgumentEditor::position() const
{
    return m_index.column() - CScriptsModel::FirstArgumentColumn;
}

void CScriptArgumentEditor::setIndex(const QModelIndex& index)
{
    m_index = index;
    const CScriptEntry* found = entry();
    const int p = position();
    const int n = found ? found->argumentsCount() : 0;
    bool exists = found && index.isValid() && p >= 0 && p < n;
    // The last three arguments of a row that does not set a property are shown in condition mode
    // only. With five arguments, positions 0 and 1 can be edited here and positions 2 to 4 cannot.
    if (exists && !m_conditionMode && found->type() != CScriptEntry::SetProperty)
        exists = p < n - 3;
    if (!exists) {
        hide();
        return;
    }
    show();
    // Viewing writes nothing the author did not do: only a fresh, empty constant takes the
    // value its widget shows.
    const CScriptArgument stored = found->argument(p);
    // Read before the widgets are filled, from the stored argument: afterwards the widget shows a
    // value of its own, such as 0 in a number box, and no longer tells whether anything was
    // stored.
    const bool fresh = stored.type() == CScriptArgument::Const && stored.getConstValue().toString().isEmpty();
    updateArgument();
    // There is no editor widget when updateArgument() stopped early, for instance because the
    // target lacks the action. The name of a property to set is left out: it is not chosen in this
    // editor, which is hidden for it just below.
    if (m_editorWidget && fresh && !(found->type() == CScriptEntry::SetProperty && p == 0))
        applyArgumentDataFromUi(m_editorWidget);
    if (found->type() == CScriptEntry::SetProperty && p == 0)
        hide();
}

// Sets the label and tells whether there is an argument to edit at all. On false, updateArgument()
// stops at once and leaves no editor widget.
bool CScriptArgumentEditor::setupArgumentName()
{
    const CScriptEntry* found = entry();
    if (!found)
        return false;
    const int column = m_index.column();
    if (found->type() == CScriptEntry::SetProperty) {
        if (column == CScriptsModel::FirstArgumentColumn) {
            m_ui->name->setText(tr("Property name"));
            return true;
        }
        // The value's label is the text of the first argument's cell, so the author sees the name
        // of the property that is being set.
        if (column == CScriptsModel::FirstArgumentColumn + 1) {
            m_ui->name->setText(
                m_model->index(m_index.row(), CScriptsModel::FirstArgumentColumn).data(Qt::DisplayRole).toString());
            return true;
        }
        qCWarning(lcEditorScripting) << "setupArgumentName():" << "Invalid call. SetProperty must have only two arguments.";
        return false;
    }
    m_ui->nameLabel->setText(tr("Argument:"));
    CScriptObjectSpec spec = found->target().spec();
    // The sub-object is widened on a copy, for looking up the action only; the entry's own target
    // stays as it is.
    spec.setSubObject(CEnums::SubObjectAny);
    const CScriptMethod descriptor = m_model->getActionDescriptor(spec, found->action().name());
    if (descriptor.name().isEmpty()) {
        // A target that lacks the row's action (its target was changed) is a state the author
        // sees in the table ("Unknown action") and mends by choosing an action: nothing to edit here.
        showPage(m_ui->dataStack, m_ui->dataStackInvalidPage);
        m_ui->name->clear();
        return false;
    }
    const QStringList titles = descriptor.argumentTitles();
    // The position comes from the table's column and the titles from the action's description; a
    // list that is too short must not be read past its end.
    if (position() >= titles.size()) {
        qCWarning(lcEditorScripting) << "setupArgumentName():" << "Invalid ActionDescriptor" << found->action().name();
        return false;
    }
    m_ui->name->setText(titles.at(position()));
    return true;
}

// Gives updateArgument() a copy of the row in which the argument at hand has a usable type. The
// model is not touched, so merely showing a row does not change it.
CScriptEntry CScriptArgumentEditor::getFixedEntry(const CScriptEntry* given) const
{
    CScriptEntry copy = *given;
    if (copy.type() == CScriptEntry::SetProperty) {
        // The first argument names the property to set, so it has to be a constant; the model's
        // default takes the place of any other type.
        if (copy.argument(0).type() != CScriptArgument::Const)
            copy.setArgument(0, m_model->createDefaultArgument(copy, 0, CScriptArgument::Const));
        if (copy.argument(1).type() == CScriptArgument::Invalid)
            copy.setArgument(1, m_model->createDefaultArgument(copy, 1, CScriptArgument::Const));
    }
    if (given->argument(position()).type() == CScriptArgument::Invalid) {
        copy.setArgument(position(), CScriptArgument::createConstArg(QVariant()));
        qCDebug(lcEditorScripting) << "getFixedEntry():" << "Invalid argument type forced to Const.";
    } else {
        qCDebug(lcEditorScripting) << "getFixedEntry():" << "Argument type:" << given->argument(position()).type();
    }
    return copy;
}

// Returns the widget already in the placeholder when it is a T made for the same argument type;
// otherwise empties the layout and makes a new one. Reuse matters while the author types: a new
// widget at each update would lose the focus and the cursor.
template <typename T> T* CScriptArgumentEditor::getPlaceholderWidget(QWidget* placeholder, int argumentType) const
{
    QLayout* layout = placeholder->layout();
    if (layout->count() > 0) {
        QWidget* first = layout->itemAt(0)->widget();
        // The class names have to be equal, so a subclass does not pass for T, and the cast below
        // is right. The argument type is compared too, so an event argument and a constant do not
        // share a widget.
        if (first && QLatin1String(first->metaObject()->className()) == QLatin1String(T::staticMetaObject.className()) &&
            first->property("uiArgumentType").toInt() == argumentType)
            return static_cast<T*>(first);
    }
    // The old widget may be the sender of the signal being handled right now, so it is deleted
    // later, from the event loop; the layout item can go at once.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    T* widget = new T();
    layout->addWidget(widget);
    // Connects whatever signal announces a change of the widget's user property, for a spin box
    // valueChanged() of its value. That way one slot serves all the widget types, with no connect
    // line for each.
    const char* property = CEditorUtils::getObjectUserProperty(widget);
    if (property) {
        const QMetaProperty meta = widget->metaObject()->property(widget->metaObject()->indexOfProperty(property));
        if (meta.hasNotifySignal())
            connect(widget, meta.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("onArgumentDataUiChanged()")));
    }
    widget->setProperty("uiArgumentType", argumentType);
    return widget;
}

// Turns a stored value into the one shown: 0.5 with a factor of 100 is shown as 50.
// applyArgumentDataFromUi() divides by the same factor on the way back. Without a usable factor
// the value passes unchanged.
QVariant CScriptArgumentEditor::applyFactor(const QVariant& value, const QVariant& factor)
{
    if (factor.isValid() && factor.canConvert<double>() && value.canConvert<double>())
        return value.toDouble() * factor.toDouble();
    return value;
}

QComboBox* CScriptArgumentEditor::getPropertyArgumentWidgets(QWidget* container, const char* slot)
{
    QLayout* layout = container->layout();
    if (layout->count() == 1) {
        auto* box = qobject_cast<QComboBox*>(layout->itemAt(0)->widget());
        if (box && box->property("uiArgumentType").toInt() == CScriptArgument::Property) {
            qCDebug(lcEditorScripting) << "getPropertyArgumentWidgets():" << "Reuse combo box for property argument.";
            return box;
        }
    }
    qCDebug(lcEditorScripting) << "getPropertyArgumentWidgets():" << "Construct a new combo box for property argument.";
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    auto* box = new QComboBox(container);
    layout->addWidget(box);
    connect(box, SIGNAL(currentIndexChanged(int)), this, slot);
    return box;
}

void CScriptArgumentEditor::setupValueSpinBox(QWidget* spinBox, const CScriptEntry& fixed)
{
    const QString key = fixed.action().name() + QString::number(position());
    const int at = m_specialValueKeys.indexOf(key);
    auto* box = static_cast<QAbstractSpinBox*>(spinBox);
    // Set on every call, to empty text when there is no special value, because a reused box would
    // otherwise keep the text of the argument it showed before.
    box->setSpecialValueText(at >= 0 ? m_specialValueTexts.at(at) : QString());
    {
        // New limits can move the box's value and make it signal a change; the guard keeps that
        // from being written to the model as an edit.
        Change guard(spinBox, Change::ProgrammaticalChange);
        if (auto* integer = qobject_cast<QSpinBox*>(spinBox))
            CDoubleSpinBoxDelegate::setupSpinBox(integer, m_index);
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(spinBox))
            CDoubleSpinBoxDelegate::setupSpinBox(real, m_index);
    }
    // A reused box comes through here again and again. Taking the filter off first leaves it
    // installed once; it selects the number when the box gets the focus.
    spinBox->removeEventFilter(this);
    spinBox->installEventFilter(this);
}

void CScriptArgumentEditor::updateArgument()
{
    // Cleared first, so that after any early return below no signal from an older widget is taken
    // for an edit.
    m_editorWidget = nullptr;
    if (!setupArgumentName())
        return;
    const CScriptEntry fixed = getFixedEntry(entry());
    const int p = position();
    const CScriptArgument argument = fixed.argument(p);
    const int t = argument.type();

    {
        // Adding and removing items can move the current index, and the guard marks those signals
        // as not the author's.
        Change guard(m_ui->type, Change::ProgrammaticalChange);
        // An event argument is on offer only when the row's event has arguments to pass.
        const bool withEvent = !fixed.event().argumentTypes().isEmpty();
        int at = 0;
        // The count of wanted types so far is the place for a missing one. If the box holds Const,
        // Property and ScriptCode and Event becomes wanted, the count is 2 by then and Event goes
        // in between Property and ScriptCode.
        for (CScriptArgument::Type offered : offeredTypes) {
            const bool wanted = offered != CScriptArgument::Event || withEvent;
            const int found = m_ui->type->findData(int(offered));
            if (wanted && found < 0)
                m_ui->type->insertItem(at, argumentTypeNames().value(offered), int(offered));
            else if (!wanted && found >= 0)
                m_ui->type->removeItem(found);
            if (wanted)
                ++at;
        }
        // Looked up by the type kept as item data: the index of ScriptCode shifts with the
        // presence of Event.
        Change::setProgrammatically(m_ui->type, m_ui->type->findData(t));
        m_ui->typeLabel->show();
        m_ui->type->show();
    }

    switch (t) {
    case CScriptArgument::Event:
    case CScriptArgument::Const:
        showPage(m_ui->dataStack, m_ui->dataStackConstPage);
        break;
    case CScriptArgument::Property:
        showPage(m_ui->dataStack, m_ui->dataStackPropertyPage);
        break;
    case CScriptArgument::ScriptCode:
        showPage(m_ui->dataStack, m_ui->dataStackCodePage);
        break;
    default:
        showPage(m_ui->dataStack, m_ui->dataStackInvalidPage);
        break;
    }

    if (fixed.type() == CScriptEntry::SetProperty && p == 0) {
        auto* box = getPlaceholderWidget<QSpinBox>(m_ui->dataWidget, t);
        Change::setProgrammatically(box, m_index.data(Qt::DisplayRole).toString());
        m_editorWidget = box;
        return;
    }

    if (t == CScriptArgument::Event || t == CScriptArgument::Const) {
        const QVariantList choices = m_index.data(ItemModelExtensions::EditDataListRole).toList();
        // Without a list of choices the value's type picks the widget, and a type not named here
        // gets a plain line edit.
        if (choices.isEmpty()) {
            const QString valueType = m_model->getArgumentValueType(fixed, p);
            const bool textArea = m_model->getArgumentTextAreaRole(fixed, p);
            QWidget* widget = nullptr;
            if (valueType == QLatin1String("bool")) {
                widget = getPlaceholderWidget<QCheckBox>(m_ui->dataWidget, t);
            } else if (valueType == QLatin1String("int")) {
                widget = getPlaceholderWidget<QSpinBox>(m_ui->dataWidget, t);
                if (!showsTyping(widget))
                    setupValueSpinBox(widget, fixed);
            } else if (valueType == QLatin1String("double")) {
                widget = getPlaceholderWidget<QDoubleSpinBox>(m_ui->dataWidget, t);
                if (!showsTyping(widget))
                    setupValueSpinBox(widget, fixed);
            } else if (valueType == QLatin1String("QString") && textArea) {
                widget = getPlaceholderWidget<QPlainTextEdit>(m_ui->dataWidget, t);
            } else if (valueType == QLatin1String("color")) {
                widget = getPlaceholderWidget<CColorWidget>(m_ui->dataWidget, t);
                widget->setMaximumSize(125, 25);
                m_ui->dataWidget->layout()->setAlignment(widget, Qt::AlignLeft);
            } else {
                widget = getPlaceholderWidget<QLineEdit>(m_ui->dataWidget, t);
            }
            m_editorWidget = widget;
            if (!showsTyping(widget))
                Change::setProgrammatically(widget, applyFactor(m_index.data(Qt::EditRole),
                                                                widget->property(CEditorUtils::uiValueFactorProperty())));
        } else {
            // The key says which list of choices the box holds, so the same list is not built
            // again at each update. An empty key, as for "actionShowObjectById", means that the
            // box is filled afresh every time.
            QString key;
            if (fixed.type() == CScriptEntry::SetProperty)
                key = fixed.target().spec().toString();
            else if (fixed.type() == CScriptEntry::Connection &&
                     fixed.action().name() != QLatin1String("actionShowObjectById"))
                key = fixed.action().toString();
            auto* box = getPlaceholderWidget<QComboBox>(m_ui->dataWidget, t);
            narrowChoiceBox(box);
            m_editorWidget = box;
            if (key.isEmpty() || key != box->property(CEditorUtils::uiDataKey()).toString()) {
                const QStringList texts = m_index.data(ItemModelExtensions::EditTextListRole).toStringList();
                // Texts and values are paired by index, so two lists of different length cannot be
                // used.
                if (texts.size() != choices.size()) {
                    qCWarning(lcEditorScripting) << "void CScriptArgumentEditor::updateArgument()"
                                             << "textList.count != dataList.count";
                    return;
                }
                Change guard(box, Change::ProgrammaticalChange);
                box->clear();
                for (int i = 0; i < texts.size(); ++i)
                    box->addItem(texts.at(i), choices.at(i));
                box->setProperty(CEditorUtils::uiDataKey(), key);
            }
            int current = box->findData(m_index.data(CScriptsModel::EditDataRole));
            // A fresh argument shows the first choice, which setIndex() then writes; a value that
            // names none of the choices (a page an import cleared) shows that none is chosen.
            if (current < 0 && argument.getConstValue().toString().isEmpty())
                current = 0;
            box->setPlaceholderText(CScriptsModel::unchosenArgumentText());
            Change::setProgrammatically(box, current);
        }
    } else if (t == CScriptArgument::ScriptCode) {
        m_editorWidget = m_ui->codeEdit;
        if (!showsTyping(m_ui->codeEdit))
            Change::setProgrammatically(m_ui->codeEdit, m_index.data(Qt::EditRole));
    } else if (t == CScriptArgument::Property) {
        const int revision = m_model->objectTreeRevision();
        qCDebug(lcEditorScripting) << "updateArgument(): Data key for property base:" << revision;
        const QVariant objectKey = m_ui->propertyObject->property(CEditorUtils::uiDataKey());
        // The validity test is needed besides the comparison: a key never set reads as 0 and would
        // pass for a tree of revision 0, leaving the box empty.
        if (!objectKey.isValid() || objectKey.toInt() != revision) {
            Change guard(m_ui->propertyObject, Change::ProgrammaticalChange);
            m_ui->propertyObject->setTreeData(QVariant::fromValue(m_model->objectTree()));
            m_ui->propertyObject->setProperty(CEditorUtils::uiDataKey(), revision);
            narrowMenuBox(m_ui->propertyObject);
        }
        const uint id = argument.propertyObjId();
        Change::setProgrammatically(m_ui->propertyObject, QVariant(id));
        CProject* project = CProject::instance();
        const CBase* object = project ? project->baseById(id, nullptr) : nullptr;
        if (!object) {
            qCDebug(lcEditorScripting) << "updateArgument():" << "Base for property is not selected yet.";
            Change guard(m_ui->propertyProperty, Change::ProgrammaticalChange);
            m_ui->propertyProperty->clear();
            return;
        }
        const auto* block = qobject_cast<const CBlock*>(object);
        // Property names depend on the kind of object, not on the single object: the block's type
        // or, for anything else, the number of the object type. The names are set again only when
        // that kind differs from the one noted on the box.
        const QString kindKey = block ? block->typeStr() : QString::number(object->objectType());
        qCDebug(lcEditorScripting) << "updateArgument():" << "Data key for the property name:" << kindKey;
        if (m_ui->propertyProperty->property(CEditorUtils::uiDataKey()).toString() != kindKey) {
            qCDebug(lcEditorScripting) << "updateArgument():" << "Setup property names.";
            Change guard(m_ui->propertyProperty, Change::ProgrammaticalChange);
            m_ui->propertyProperty->setTreeData(QVariant::fromValue(m_model->getPropertiesTreeData(object)));
            m_ui->propertyProperty->setProperty(CEditorUtils::uiDataKey(), kindKey);
            narrowMenuBox(m_ui->propertyProperty);
            qCDebug(lcEditorScripting) << "updateArgument():" << m_ui->propertyProperty->count() << "property names in total";
        }
        // The sub-object tells a style or font property from the object's own of that name.
        const CIntrospectionProperty property =
            argument.propertySubObject() > CEnums::SubObjectSelf
                ? CIntrospection::getPropertyInfoForPart(object, argument.propertySubObject(), argument.propertyName())
                : CIntrospection::getPropertyInfo(CIntrospection::getSpecForBase(object), argument.propertyName());
        Change::setProgrammatically(m_ui->propertyProperty, QVariant::fromValue(property));
    }

    // Replaces the constant page chosen above: the operation of "actionArithmetic" is picked from
    // a fixed box, and its stored value is the index in that box.
    if (p == 1 && fixed.action().name() == QLatin1String("actionArithmetic") && t == CScriptArgument::Const) {
        showPage(m_ui->dataStack, m_ui->dataStackArithmetic);
        // The slot of this box does not look at the change reason, so its signal has to be blocked
        // or showing the argument would write it.
        const QSignalBlocker blocker(m_ui->arithmeticComboBox);
        m_ui->arithmeticComboBox->setCurrentIndex(m_index.data(Qt::EditRole).toInt());
    }

    // Kept before the label changes below: "_ifop", "_cond1" and "_cond2" are marks from the
    // action's titles that tell the parts of a condition apart, and the author sees other words
    // for them.
    const QString title = m_ui->name->text();
    const bool isOperator = title == QLatin1String("_ifop");
    // Set both ways on every call, since the same editor may show an operator now and an ordinary
    // argument next.
    for (QWidget* widget : {static_cast<QWidget*>(m_ui->dataStack), static_cast<QWidget*>(m_ui->name),
                            static_cast<QWidget*>(m_ui->type), static_cast<QWidget*>(m_ui->typeLabel),
                            static_cast<QWidget*>(m_ui->nameLabel)})
        widget->setVisible(!isOperator);
    m_ui->conditionOperator->setVisible(isOperator);
    m_ui->labelOperator->setVisible(isOperator);
    if (title == QLatin1String("_cond1"))
        m_ui->name->setText(tr("Variable 1"));
    else if (title == QLatin1String("_cond2"))
        m_ui->name->setText(tr("Variable 2"));
    else if (isOperator) {
        // Blocked for the same reason as the arithmetic box: onConditionOperatorIndexChanged()
        // writes on every signal it gets.
        const QSignalBlocker blocker(m_ui->conditionOperator);
        const int item = operatorItemIndex(m_index.data(Qt::EditRole).toString());
        if (item >= 0)
            m_ui->conditionOperator->setCurrentIndex(item);
    }
}

// Stores the argument in its text form and returns the model's answer. A choice from a list does
// not come this way; applyArgumentDataFromUi() hands its value to the model directly.
bool CScriptArgumentEditor::writeArgument(const QString& text, quint64 typingRun)
{
    return m_model->setTypedData(m_index, text, typingRun);
}

void CScriptArgumentEditor::applyArgumentDataFromUi(QObject* editor, quint64 typingRun)
{
    const CScriptEntry* found = entry();
    if (!found) {
        qCWarning(lcEditorScripting) << "void CScriptArgumentEditor::applyArgumentDataFromUi(QObject *)"
                                 << "The entry does not exists!";
        return;
    }
    // No list of choices for the cell means that the value is read from the widget and stored as
    // the argument's text.
    if (m_index.data(ItemModelExtensions::EditDataListRole).isNull()) {
        CScriptArgument argument = found->argument(position());
        // An argument without a type was shown as a constant by getFixedEntry(), so it is stored
        // as one too.
        if (argument.type() == CScriptArgument::Invalid)
            argument.setType(CScriptArgument::Const);
        QVariant value = editor->property(CEditorUtils::getObjectUserProperty(editor));
        const QVariant factor = editor->property(CEditorUtils::uiValueFactorProperty());
        // Undoes applyFactor(): 50 on the screen with a factor of 100 is stored as 0.5. A factor
        // of zero is left out, as it cannot be divided by.
        if (factor.isValid() && factor.canConvert<double>() && value.canConvert<double>() && factor.toDouble() != 0)
            value = value.toDouble() / factor.toDouble();
        argument.setValue(value);
        writeArgument(argument.toString(), typingRun);
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The item's data is stored, not its text, which is there for the author to read.
        m_model->setData(m_index, box->currentData(Qt::UserRole), CScriptsModel::EditDataRole);
        return;
    }
    qCWarning(lcEditorScripting) << "applyArgumentDataFromUi: There must be a box!" << editor;
}

void CScriptArgumentEditor::onArgumentTypeIndexChanged()
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box) {
        qCWarning(lcEditorScripting) << "void CScriptArgumentEditor::onArgumentTypeIndexChanged()"
                                 << "The method must not be called directly!";
        return;
    }
    if (isProgrammatic(box))
        return;
    const CScriptEntry* found = entry();
    if (!found)
        return;
    qCDebug(lcEditorScripting) << "onArgumentTypeIndexChanged():" << box->currentIndex() << box->currentData();
    // The whole argument is replaced by the model's default for the new type, rather than the type
    // being switched on the old value.
    const CScriptArgument made =
        m_model->createDefaultArgument(*found, position(), CScriptArgument::Type(box->currentData().toInt()));
    if (made.type() == CScriptArgument::Invalid) {
        qCWarning(lcEditorScripting) << "onArgumentTypeIndexChanged(): Invalid default argument.";
        return;
    }
    if (!writeArgument(made.toString()))
        qCWarning(lcEditorScripting) << "void CScriptArgumentEditor::onArgumentTypeIndexChanged()" << "Unable to set model data!";
}

void CScriptArgumentEditor::onArgumentDataUiChanged()
{
    QObject* from = sender();
    if (!from) {
        if (!m_editorWidget)
            qCWarning(lcEditorScripting) << "void CScriptArgumentEditor::onArgumentDataUiChanged()"
                                     << "The method must not be called directly!";
        return;
    }
    // A replaced widget lives on until the event loop deletes it and may still send a signal; only
    // the current editor widget is listened to.
    if (from != m_editorWidget || isProgrammatic(from))
        return;
    const quint64 run = CTypingRun::of(from);
    // Holds until the write is done. If the model's change leads back to updateArgument()
    // meanwhile, the field is seen as being typed in and its text and cursor are left alone.
    const Change typing(from, Change::ReactiveChange);
    // The code field is part of the form and is stored as script text; the other widgets are read
    // through their user property.
    if (from == m_ui->codeEdit) {
        changeArgument(
            "onArgumentDataUiChanged()",
            [this](CScriptArgument& argument) { argument.setJsCode(m_ui->codeEdit->toPlainText()); }, run);
        return;
    }
    applyArgumentDataFromUi(from, run);
}

// Changes one part of the argument and keeps the rest: the stored argument is copied, the function
// alters the copy, and the whole is written back. False means that the row is gone or that the
// model did not take the text; both are logged under the name given in "where".
bool CScriptArgumentEditor::changeArgument(const char* where, const std::function<void(CScriptArgument&)>& change,
                                           quint64 typingRun)
{
    const CScriptEntry* found = entry();
    if (!found) {
        qCWarning(lcEditorScripting) << where << "The entry does not exists!";
        return false;
    }
    CScriptArgument argument = found->argument(position());
    change(argument);
    if (writeArgument(argument.toString(), typingRun))
        return true;
    qCWarning(lcEditorScripting) << where << "Unable to set data!" << m_index << "argument:" << argument.toString();
    return false;
}

void CScriptArgumentEditor::onPropertyBaseChanged()
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box) {
        qCWarning(lcEditorScripting) << "onPropertyBaseChanged(): Sender class type is not valid!";
        return;
    }
    if (isProgrammatic(box))
        return;
    // The item's data is the object's id. Only the id is set here; the property's name is set by
    // onPropertyNameChanged().
    const uint id = m_ui->propertyObject->currentData().toUInt();
    changeArgument("onPropertyBaseChanged()", [id](CScriptArgument& argument) {
        qCDebug(lcEditorScripting) << "onPropertyBaseChanged():" << argument.propertyObjId() << "changed to " << id;
        argument.setPropertyObjId(id);
    });
}

void CScriptArgumentEditor::onPropertyNameChanged()
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box) {
        qCWarning(lcEditorScripting) << "onPropertyNameChanged(): Sender class type is not valid!";
        return;
    }
    if (isProgrammatic(box))
        return;
    const CIntrospectionProperty property = m_ui->propertyProperty->currentData().value<CIntrospectionProperty>();
    changeArgument("onPropertyNameChanged()", [&property](CScriptArgument& argument) {
        qCDebug(lcEditorScripting) << "onPropertyNameChanged():" << argument.propertyName() << "changed to "
                               << property.name;
        argument.setPropertyName(property.name);
        // Stored together with the name, because a style or font part can have a property of the
        // same name as the object itself; updateArgument() needs both to find the right one again.
        argument.setPropertyObjSubObject(property.spec.subObject());
    });
}

void CScriptArgumentEditor::onConditionOperatorIndexChanged()
{
    // The untranslated text is stored, so another UI language selects it back.
    const int item = m_ui->conditionOperator->currentIndex();
    // Item 3 stores "greater than (>)". Item 0 and a box without a current item, at -1, both store
    // empty text, which operatorItemIndex() reads back as item 0.
    changeArgument("onConditionOperatorIndexChanged()", [item](CScriptArgument& argument) {
        argument.setJsCode(item > 0 ? operatorSourceTexts().value(item) : QString());
    });
}

// The name follows Qt's on_<object>_<signal> pattern, by which the form's setup connects it, so
// renaming the box or the method would cut the link. The index itself is stored as text and read
// back as a number by updateArgument().
void CScriptArgumentEditor::on_arithmeticComboBox_currentIndexChanged(int index)
{
    changeArgument("on_arithmeticComboBox_currentIndexChanged()",
                   [index](CScriptArgument& argument) { argument.setJsCode(QString::number(index)); });
}

bool CScriptArgumentEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // A mouse click that brings the focus also places the cursor, which would undo a selection
        // made at once; the short delay lets the click finish first. With the box as context, the
        // call is dropped if the box is deleted in the meantime.
        if (auto* box = qobject_cast<QAbstractSpinBox*>(watched))
            QTimer::singleShot(5, box, &QAbstractSpinBox::selectAll);
    }
    // The event is only watched, never taken, so the box handles its focus as usual.
    return false;
}

void CScriptArgumentEditor::showEvent(QShowEvent* event)
{
    // Measured when an editor is first shown, with the font its type box has then, and kept for
    // the rest of the process.
    if (typeBoxWidth() == 0) {
        const QFontMetrics metrics(m_ui->type->font());
        int widest = 0;
        for (int i = 0; i < 5 && i < argumentTypeNames().size(); ++i)
            widest = qMax(widest, metrics.boundingRect(argumentTypeNames().at(i)).width());
        typeBoxWidth() = widest + typeBoxMargin;
        qCDebug(lcEditorScripting) << "virtual void CScriptArgumentEditor::showEvent(QShowEvent *)"
                               << "arg type max width:" << typeBoxWidth();
    }
    // As wide as its longest type where there is room; narrower, down to a few characters, it
    // shortens the name it shows.
    m_ui->type->setMaximumWidth(typeBoxWidth());
    // With a full width of 128 and characters 7 wide on average, the box may shrink to 28 + 21 =
    // 49. The smaller of the two is used, so the minimum cannot exceed the maximum.
    m_ui->type->setMinimumWidth(qMin(typeBoxWidth(), typeBoxMargin + 3 * m_ui->type->fontMetrics().averageCharWidth()));
    QWidget::showEvent(event);
}

