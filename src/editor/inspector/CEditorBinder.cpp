/*
 * Carries values between a document object and a control, and between plain Qt objects, with one
 * binder per link. A change in the document is converted by the control's value list, addendum and
 * factor and written to the control. A change in the control is read once, turned by the binder
 * and its joined members into commands, and handed on as one edit. Change reasons on the control
 * keep the two directions from answering each other. Bindings to selected items look up their
 * target paths through the static editor at each edit.
 */
#include "CEditorBinder.h"

#include "CAbstractGeneratedClass.h"
#include "CAbstractGeneratedClassCommand.h"
#include "CCommandFactory.h"
#include "CEditorUtils.h"
#include "CPropertyEditGroupCommand.h"
#include "CTypingRun.h"
#include "IEditor.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMetaType>
#include <QPlainTextEdit>

#include <memory>
#include <vector>

IEditor* CEditorBinder::editor = nullptr;

namespace {

// Taken once: every binder reads them on every transfer.
const char* const valuesListName = CEditorUtils::uiValuesListProperty();
const char* const factorName = CEditorUtils::uiValueFactorProperty();
const char* const addendumName = CEditorUtils::uiValueAddendumProperty();

// Gives the slot as a QMetaMethod, the form needed to connect to a notify signal known only at run
// time. The signature must match the declared slot exactly, or the result is an invalid method
// that connects to nothing.
QMetaMethod binderSlot(const char* signature)
{
    const QMetaObject& meta = CEditorBinder::staticMetaObject;
    return meta.method(meta.indexOfSlot(signature));
}

const QMetaMethod& documentChangedSlot()
{
    static const QMetaMethod slot = binderSlot("onGeneratedClassPropertyChanged()");
    return slot;
}

const QMetaMethod& controlChangedSlot()
{
    static const QMetaMethod slot = binderSlot("onUiPropertyChanged()");
    return slot;
}

QMetaProperty namedProperty(const QObject* object, const QByteArray& name)
{
    // An unknown name gives index -1 and so an invalid property, which reports no notify signal;
    // callers can test that without checking the name first.
    const QMetaObject* meta = object->metaObject();
    return meta->property(meta->indexOfProperty(name.constData()));
}

bool hasProperty(const QObject* object, const QByteArray& name)
{
    // Looks at declared properties only: one set dynamically on the object does not count as
    // bindable.
    return object && object->metaObject()->indexOfProperty(name.constData()) >= 0;
}

QByteArray documentPropertyName(const CAbstractGeneratedClass* object, int index)
{
    return object->propertyName(index).toLatin1();
}

bool isNumberType(int type) { return type == QMetaType::Int || type == QMetaType::Double; }

// A control's conversion number; false when it has none or it is no number.
bool conversionNumber(const QObject* widget, const char* name, double* number)
{
    const QVariant value = widget ? widget->property(name) : QVariant();
    if (!value.isValid())
        return false;
    bool ok = false;
    *number = value.toDouble(&ok);
    return ok;
}

} // namespace

CEditorBinder::CEditorBinder(BinderType type, QObject* source, const char* sourceMember, QObject* destination,
                             const char* destinationMember)
    : m_type(type), m_source(source), m_destination(destination)
{
    // Both names must exist, since the indexes are used later without a check;
    // bindObjectPropertyToProperty makes sure of it through canBind.
    if (type == ObjectPropertyToProperty) {
        m_sourcePropertyIndex = source->metaObject()->indexOfProperty(sourceMember);
        m_destinationIndex = destination->metaObject()->indexOfProperty(destinationMember);
        const QMetaProperty property = source->metaObject()->property(m_sourcePropertyIndex);
        // A source without a notify signal is copied once, just below, and not followed
        // afterwards.
        if (property.hasNotifySignal())
            connect(source, property.notifySignal(), this, binderSlot("onSourcePropertyChanged()"));
        onSourcePropertyChanged();
        return;
    }
    if (type != ObjectToObject || !destination || !destinationMember || !*destinationMember)
        return;
    // The SIGNAL, SLOT and METHOD macros put a digit before the signature: 2, 1 and 0. It selects
    // the lookup below and is skipped here; normalizing removes spacing that would make the lookup
    // miss.
    const QByteArray signature = QMetaObject::normalizedSignature(destinationMember + 1);
    const QMetaObject* meta = destination->metaObject();
    switch (destinationMember[0]) {
    case '2':
        m_destinationIndex = meta->indexOfSignal(signature.constData());
        break;
    case '1':
        m_destinationIndex = meta->indexOfSlot(signature.constData());
        break;
    case '0':
        m_destinationIndex = meta->indexOfMethod(signature.constData());
        break;
    default:
        qWarning() << "Unable to get type of the connection argument." << destination << destinationMember;
        break;
    }
    if (m_destinationIndex < 0) {
        qWarning() << "Unable to find the dest method to connect." << destination << destinationMember;
        return;
    }
    // Goes through the binder's own slot, which takes no arguments, so the destination member is
    // called without any as well.
    connect(source, sourceMember, this, SLOT(onObjectSignal()));
}

CEditorBinder::CEditorBinder(BinderType type, CAbstractGeneratedClass* object, int index, QObject* widget,
                             const QByteArray& widgetProperty, int parameter)
    : m_type(type), m_object(object), m_index(index), m_widget(widget), m_widgetProperty(widgetProperty),
      m_parameter(parameter)
{
    // This direction listens to the document object; the ones below listen to the control and may
    // have no object at all.
    if (type == GeneratedClassToUiComponent) {
        const QMetaProperty property = namedProperty(object, documentPropertyName(object, index));
        if (property.hasNotifySignal())
            connect(object, property.notifySignal(), this, documentChangedSlot());
        return;
    }
    if (!widget)
        return;
    const QMetaProperty property = namedProperty(widget, widgetProperty);
    // The connection is kept so that join can cut it.
    if (property.hasNotifySignal())
        m_uiConnection = connect(widget, property.notifySignal(), this, controlChangedSlot());
}

CEditorBinder::~CEditorBinder() = default;

// Tests both sides before construction and returns null on a failure. It does not transfer the
// value, so a caller can set the control's limits before calling onGeneratedClassPropertyChanged.
CEditorBinder* CEditorBinder::createGeneratedClassToUiComponent(CAbstractGeneratedClass* object, int index,
                                                                QObject* widget, const QByteArray& widgetProperty)
{
    if (!object || !widget || !hasProperty(object, documentPropertyName(object, index))
        || !hasProperty(widget, widgetProperty))
        return nullptr;
    return new CEditorBinder(GeneratedClassToUiComponent, object, index, widget, widgetProperty, -1);
}

CEditorBinder* CEditorBinder::bindGeneratedClassToUiComponent(CAbstractGeneratedClass* object, int index,
                                                              QObject* widget, const QByteArray& widgetProperty)
{
    CEditorBinder* binder = createGeneratedClassToUiComponent(object, index, widget, widgetProperty);
    if (binder)
        binder->onGeneratedClassPropertyChanged();
    return binder;
}

CEditorBinder* CEditorBinder::bindUiComponentToGeneratedClass(QObject* widget, const QByteArray& widgetProperty,
                                                              CAbstractGeneratedClass* object, int index,
                                                              int commandType)
{
    if (!object || !widget || !hasProperty(object, documentPropertyName(object, index))
        || !hasProperty(widget, widgetProperty))
        return nullptr;
    // The command type is stored as the parameter; commandFor reads a negative one as a direct
    // write.
    return new CEditorBinder(UiComponentToGeneratedClass, object, index, widget, widgetProperty, commandType);
}

CEditorBinder* CEditorBinder::bindUiComponentToSelection(QObject* widget, const QByteArray& widgetProperty,
                                                         int selectionKind, int index)
{
    if (selectionKind < 0 || selectionKind > 3)
        return nullptr;
    // Kinds map onto four consecutive binder types, so 0 gives the project and 2 the selected
    // groups; reordering those enumerators would send edits to the wrong objects.
    return new CEditorBinder(BinderType(UiComponentToProject + selectionKind), nullptr, index, widget,
                             widgetProperty, -1);
}

CEditorBinder* CEditorBinder::bindUiComponentToSelectedDelegates(QObject* widget, const QByteArray& widgetProperty,
                                                                 int delegateType, int index)
{
    return new CEditorBinder(UiComponentToSelectedDelegates, nullptr, index, widget, widgetProperty, delegateType);
}

CEditorBinder* CEditorBinder::bindUiToSelectedDelegatesPluggedObject(QObject* widget,
                                                                     const QByteArray& widgetProperty,
                                                                     int delegateType, const QString& pluggedObject,
                                                                     int index)
{
    auto* binder = new CEditorBinder(UiToSelectedDelegatesPluggedObject, nullptr, index, widget, widgetProperty,
                                     delegateType);
    binder->m_pluggedObject = pluggedObject;
    return binder;
}

CEditorBinder* CEditorBinder::bindUiToStyleOfSelection(QObject* widget, const QByteArray& widgetProperty, int index)
{
    return new CEditorBinder(UiToStyleOfSelection, nullptr, index, widget, widgetProperty, -1);
}

CEditorBinder* CEditorBinder::bindUiToFontStyleOfSelection(QObject* widget, const QByteArray& widgetProperty,
                                                           int fontSlot, int index)
{
    return new CEditorBinder(UiToFontStyleOfSelection, nullptr, index, widget, widgetProperty, fontSlot);
}

bool CEditorBinder::canBind(QObject* source, const QByteArray& sourceProperty, QObject* destination,
                            const QByteArray& destinationProperty)
{
    return hasProperty(source, sourceProperty) && hasProperty(destination, destinationProperty);
}

CEditorBinder* CEditorBinder::bindObjectPropertyToProperty(QObject* source, const QByteArray& sourceProperty,
                                                           QObject* destination,
                                                           const QByteArray& destinationProperty)
{
    if (!canBind(source, sourceProperty, destination, destinationProperty))
        return nullptr;
    return new CEditorBinder(ObjectPropertyToProperty, source, sourceProperty.constData(), destination,
                             destinationProperty.constData());
}

CEditorBinder* CEditorBinder::bindObjectToObject(QObject* source, const char* signal, QObject* destination,
                                                 const char* member)
{
    return new CEditorBinder(ObjectToObject, source, signal, destination, member);
}

// A listed value is replaced by its position: with the list 5, 10, 20 a stored 10 shows as 1. A
// value not in the list goes on unchanged. The type is that of the document property and decides
// whether scaling applies.
QVariant CEditorBinder::generatedValueToUiValue(QVariant value, int type) const
{
    const QVariant list = m_widget ? m_widget->property(valuesListName) : QVariant();
    if (list.isValid()) {
        // Entries compare as text: an int list entry 2 stands for a stored "2" and the reverse.
        const QString text = value.toString();
        const QVariantList entries = list.toList();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).toString() == text) {
                value = i;
                break;
            }
        }
    }
    double number = 0.0;
    // Without an addendum or factor the variant is returned as it is and keeps its own type
    // instead of becoming a double.
    if (!isNumberType(type)
        || !(conversionNumber(m_widget, addendumName, &number) || conversionNumber(m_widget, factorName, &number)))
        return value;
    bool isNumber = false;
    const double stored = value.toDouble(&isNumber);
    return isNumber ? QVariant(storedToShown(m_widget, stored)) : value;
}

double CEditorBinder::storedToShown(const QObject* widget, double stored)
{
    // The addendum is taken off before the factor is applied: with addendum 10 and factor 2 a
    // stored 15 shows as (15 - 10) * 2 = 10. CBindingProcessor converts limits through here too,
    // so the range and the value stay in one unit.
    double number = 0.0;
    if (conversionNumber(widget, addendumName, &number))
        stored -= number;
    if (conversionNumber(widget, factorName, &number))
        stored *= number;
    return stored;
}

// Undoes generatedValueToUiValue: list position to entry, division by the factor, then the
// addendum. With factor 2 and addendum 10 a shown 10 gives 10 / 2 + 10 = 15 again.
QVariant CEditorBinder::uiValueToGeneratedValue(QVariant value, int type) const
{
    const QVariant list = m_widget ? m_widget->property(valuesListName) : QVariant();
    if (list.isValid()) {
        bool isPosition = false;
        const int position = value.toInt(&isPosition);
        const QVariantList entries = list.toList();
        // A position outside the list, such as -1 for no choice, is not replaced and goes on as a
        // plain value.
        if (isPosition && position >= 0 && position < entries.size())
            value = entries.at(position);
    }
    if (!isNumberType(type))
        return value;
    double number = 0.0;
    bool isNumber = false;
    if (conversionNumber(m_widget, factorName, &number)) {
        const double shown = value.toDouble(&isNumber);
        if (isNumber)
            value = shown / number;
        // An integer property needs a whole number: a quotient of 299.9999 is rounded to 300,
        // where a cast would give 299. Input that is no number becomes 0.
        if (type == QMetaType::Int)
            value = isNumber ? qRound(value.toDouble()) : 0;
    }
    if (conversionNumber(m_widget, addendumName, &number)) {
        const double shown = value.toDouble(&isNumber);
        if (isNumber)
            value = number + shown;
    }
    return value;
}

QVariant CEditorBinder::currentUiValue() const
{
    // Bindings to a selection hold no object and answer with an invalid value.
    if (!m_object)
        return QVariant();
    QVariant value = m_object->property(documentPropertyName(m_object, m_index).constData());
    // A property of an enumeration type (the zoom mode, say) is shown and compared as its number.
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
        value = value.toInt();
    return generatedValueToUiValue(value, m_object->propertyType(m_index));
}

void CEditorBinder::join(CEditorBinder* member)
{
    if (!member || member == this)
        return;
    // The member no longer hears the control itself; the first binder asks it for its command
    // instead. Left connected, it would add a second edit for the same change.
    disconnect(member->m_uiConnection);
    m_members.append(member);
}

void CEditorBinder::onSourcePropertyChanged()
{
    if (!m_source || !m_destination)
        return;
    const QVariant value = m_source->metaObject()->property(m_sourcePropertyIndex).read(m_source);
    m_destination->metaObject()->property(m_destinationIndex).write(m_destination, value);
}

void CEditorBinder::onObjectSignal()
{
    if (!m_destination || m_destinationIndex < 0)
        return;
    // AutoConnection calls the member directly when the destination lives in this thread and
    // queues the call otherwise.
    m_destination->metaObject()->method(m_destinationIndex).invoke(m_destination, Qt::AutoConnection);
}

void CEditorBinder::onGeneratedClassPropertyChanged()
{
    if (!m_widget || !m_object)
        return;
    // The control's own edit is being applied: it already shows the value.
    if (CEditorUtils::ChangeHelper::getReason(m_widget) == CEditorUtils::ChangeHelper::ReactiveChange)
        return;
    auto* box = qobject_cast<QPlainTextEdit*>(m_widget.data());
    const QString before = box ? box->toPlainText() : QString();
    // onUiPropertyChanged ignores changes marked ProgrammaticalChange, so showing a document value
    // does not come back as an edit.
    CEditorUtils::ChangeHelper::setProgrammatically(m_widget, m_widgetProperty.constData(), currentUiValue());
    // Rewritten under the author's caret (an undo from the box's own keys), a text box would put
    // the caret at its start; typing goes on at its end, as in a line.
    if (box && box->hasFocus() && box->toPlainText() != before)
        box->moveCursor(QTextCursor::End);
}

void CEditorBinder::onUiPropertyChanged()
{
    // sender() is null on a direct call, so this slot acts only when the bound control itself
    // emitted the signal.
    if (!m_widget || sender() != m_widget)
        return;
    if (CEditorUtils::ChangeHelper::getReason(m_widget) == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;
    // Read once and in the control's own form; the members convert it for themselves, since their
    // target types can differ.
    const QVariant value = m_widget->property(m_widgetProperty.constData());
    std::vector<std::unique_ptr<CAbstractGeneratedClassCommand>> commands;
    if (CAbstractGeneratedClassCommand* command = commandFor(value))
        commands.emplace_back(command);
    for (const QPointer<CEditorBinder>& member : qAsConst(m_members)) {
        if (!member)
            continue;
        if (CAbstractGeneratedClassCommand* command = member->commandFor(value))
            commands.emplace_back(command);
    }
    // Empty after a direct write, or when the selection holds no target; no undo step is made
    // then.
    if (commands.empty())
        return;
    const quint64 run = CTypingRun::of(m_widget);
    for (const auto& command : commands)
        command->setTypingRun(run);
    CUndoCommand* edit = nullptr;
    // A single command goes on bare; several are wrapped so that they form one undo step. The
    // unique pointers own the commands until this point, and edit is a raw pointer handed to
    // setFromUser.
    if (commands.size() == 1)
        edit = commands.front().release();
    else
        edit = new CPropertyEditGroupCommand(std::move(commands));
    CEditorUtils::ChangeHelper::setFromUser(m_widget, edit);
}

QStringList CEditorBinder::targetPaths() const
{
    switch (m_type) {
    case UiComponentToGeneratedClass:
    case UiComponentToProject:
        // One entry, since an empty list would make commandFor stop before it creates a command.
        return {QString()};
    default:
        break;
    }
    // The kinds below need the editor; without one they report no targets and an edit yields no
    // command.
    if (!editor)
        return {};
    switch (m_type) {
    case UiComponentToSelectedPages:
        return editor->selectedPagePaths();
    case UiComponentToSelectedGroups:
        return editor->selectedBlockGroupPaths();
    case UiComponentToSelectedBlocks:
        return editor->selectedBlockPaths();
    case UiComponentToSelectedDelegates:
    case UiToSelectedDelegatesPluggedObject:
        return editor->selectedDelegatePaths(m_parameter);
    case UiToStyleOfSelection:
    case UiToFontStyleOfSelection:
        return editor->selectedPaths();
    default:
        return {};
    }
}

CAbstractGeneratedClassCommand* CEditorBinder::commandFor(const QVariant& value)
{
    if (m_type == UiComponentToGeneratedClass && m_parameter < 0) {
        // Editor settings, not document data: written at once, with no undo entry.
        if (m_object)
            m_object->setProperty(m_index, uiValueToGeneratedValue(value, m_object->propertyType(m_index)).toString());
        // Null tells onUiPropertyChanged that there is nothing to undo.
        return nullptr;
    }
    const QStringList targets = targetPaths();
    if (targets.isEmpty())
        return nullptr;
    CAbstractGeneratedClassCommand* command = nullptr;
    switch (m_type) {
    case UiComponentToGeneratedClass:
        // This kind addresses the object itself and not the paths; if the object has gone, no
        // command is made.
        command = m_object ? CCommandFactory::createCommand(CommandType(m_parameter), m_object.data()) : nullptr;
        break;
    case UiComponentToProject:
    case UiComponentToSelectedPages:
    case UiComponentToSelectedGroups:
    case UiComponentToSelectedBlocks:
        command = CCommandFactory::createCommand(BasePropertyCommandType, targets, 0, QString());
        break;
    case UiComponentToSelectedDelegates:
        command = CCommandFactory::createCommand(DelegatePropertyCommandType, targets, m_parameter, QString());
        break;
    case UiToSelectedDelegatesPluggedObject:
        command = CCommandFactory::createCommand(PluggedObjectPropertyCommandType, targets, m_parameter,
                                                 m_pluggedObject);
        break;
    case UiToStyleOfSelection:
        command = CCommandFactory::createCommand(StylePropertyCommandType, targets, 0, QString());
        break;
    case UiToFontStyleOfSelection:
        command = CCommandFactory::createCommand(StyleFontPropertyCommandType, targets, m_parameter, QString());
        break;
    default:
        break;
    }
    // The type comes from the new command and not from the binder, which has no object for
    // selection kinds. It decides whether the value is scaled and whether a scaled one is rounded.
    if (command)
        command->setProperty(m_index, uiValueToGeneratedValue(value, command->propertyType(m_index)));
    return command;
}
