/*
 * Creates binders between document objects, editor controls and plain Qt objects, and owns them in
 * five scope lists. For document to control, a binder is made, the control is prepared from the
 * property's catalogue row, the stored value is written and checked, and the binder enters the
 * caller's scope. For control to document, the bind functions pass a factory's result to
 * addUiBinder, which joins binders of one control property. The slots for the current base, pages
 * container and page must run before panels bind the new object, or its fresh binders are deleted
 * too. The other two scopes last until destruction.
 */
#include "CBindingProcessor.h"

#include "CAbstractGeneratedClass.h"
#include "CDecimalSignValidator.h"
#include "CEditorBinder.h"
#include "CEditorUtils.h"
#include "CIntrospectionProperty.h"
#include "CTypingRun.h"
#include "EditorLogging.h"

#include <QCheckBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <utility>

const char* const hasTooltipOrLabelProperty = "has-tooltip-or-label";

namespace {

// Raises only the first character, so a title such as "line width" becomes "Line width"; the empty
// check keeps at(0) off an empty string.
QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

void reportUnboundProperty(const QByteArray& widgetProperty, const QObject* widget, int index,
                           const void* object)
{
    qCDebug(lcEditorInspector) << "Editor: Can not bind property " << widgetProperty << "of object" << widget << "to property"
             << index << "of object" << object;
}

// A converted limit as a whole number, cut toward zero; a float factor's error (2.9999999 for 3)
// does not cut it down to the number below.
int wholeTowardZero(double limit)
{
    // Adding the slack away from zero lifts 2.9999999 to 3.0000009, which casts to 3, while 99.9
    // still casts to 99 and -2.5 to -2.
    constexpr double slack = 1e-6;
    return static_cast<int>(limit < 0 ? limit - slack : limit + slack);
}

// Project fields whose lowest value is not the catalogue's.
enum class MinimumRule { Catalogue, Form, Zero };

// Chooses whose minimum setupUiComponent applies: the catalogue's, the one already set on the
// form, or zero. A null object or one that does not inherit CMagazine gets the catalogue rule, so
// a property named width on another class is not affected.
MinimumRule minimumRule(const CAbstractGeneratedClass* object, int index)
{
    if (!object || !object->inherits("CMagazine"))
        return MinimumRule::Catalogue;
    static const struct
    {
        QLatin1String property;
        MinimumRule rule;
    } rules[] = {
        // The project's screen size may not fall to the catalogue's 0: the form's own minimum
        // stands, since page geometry divides by these sizes.
        {QLatin1String("width"), MinimumRule::Form},
        {QLatin1String("height"), MinimumRule::Form},
        // 0 is the stored "not set": no screensaver.
        {QLatin1String("screensaverActivationTime"), MinimumRule::Zero},
    };
    const QString name = object->propertyName(index);
    for (const auto& rule : rules) {
        if (name == rule.property)
            return rule.rule;
    }
    return MinimumRule::Catalogue;
}

} // namespace

CBindingProcessor::CBindingProcessor(QObject* parent) : QObject(parent) {}

CBindingProcessor::~CBindingProcessor()
{
    // Relies on the scope values running without gaps from PermanentBinding to CurrentPageBinding;
    // a scope added after the last one needs this bound, the range checks and the size of
    // m_binders changed with it.
    for (int type = PermanentBinding; type <= CurrentPageBinding; ++type)
        clearScope(BindingType(type));
}

void CBindingProcessor::addBinder(CEditorBinder* binder, BindingType type)
{
    // The value indexes a fixed array of five lists, so one outside the enumeration, possible
    // through a cast, must stop here.
    if (type < PermanentBinding || type > CurrentPageBinding) {
        // Written out: Q_FUNC_INFO would spell the pointer type without the blank.
        qCDebug(lcEditorInspector) << "void CBindingProcessor::addBinder(CEditorBinder *, CBindingProcessor::BindingType)"
                 << "Unknown binding type" << int(type);
        // Ownership passed to this call with the pointer, so a refused binder is deleted here
        // rather than leaked; the caller must not use it afterwards.
        delete binder;
        return;
    }
    m_binders[static_cast<size_t>(type)].append(binder);
}

int CBindingProcessor::binderCount(BindingType type) const
{
    return type < PermanentBinding || type > CurrentPageBinding ? 0 : m_binders[static_cast<size_t>(type)].size();
}

void CBindingProcessor::bindGeneratedClassToUiComponent(CAbstractGeneratedClass* object, const int& index,
                                                        QObject* widget, BindingType type, QObject* label)
{
    // Without an explicit property name, the one CEditorUtils reports as the control's user
    // property is bound; when there is none the call ends with no binder and no log entry.
    const char* name = CEditorUtils::getObjectUserProperty(widget);
    if (!name)
        return;
    bindGeneratedClassToUiComponent(object, index, widget, QByteArray(name), type, label);
}

void CBindingProcessor::bindGeneratedClassToUiComponent(CAbstractGeneratedClass* object, const int& index,
                                                        QObject* widget, const QByteArray& widgetProperty,
                                                        BindingType type, QObject* label)
{
    // This factory connects the binder but does not write the value, which leaves room to set the
    // limits first. It returns null when either side lacks the named property.
    CEditorBinder* binder = CEditorBinder::createGeneratedClassToUiComponent(object, index, widget, widgetProperty);
    if (!binder) {
        reportUnboundProperty(widgetProperty, widget, index, object);
        return;
    }
    // Limits first: a value written before them would be clamped to the form's own range.
    setupUiComponent(widget, object, index, label);
    binder->onGeneratedClassPropertyChanged();
    // Compares the converted value rather than what the control holds, because a spin box has
    // already clamped it by now.
    checkShownValue(widget, binder->currentUiValue());
    addBinder(binder, type);
}

void CBindingProcessor::setupUiComponent(QObject* widget, const CAbstractGeneratedClass* object, int index,
                                         QObject* label)
{
    // A control already marked keeps its limits and texts when it is bound again, for instance to
    // the next page, and its label is left alone as well.
    if (hasTooltipOrLabel(widget))
        return;
    // New limits may move the value; that is no edit of the author's.
    CEditorUtils::ChangeHelper guard(widget, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    const CIntrospectionProperty row = CEditorUtils::getIntrospectionPropertyInfo(object, index);
    if (auto* control = qobject_cast<QWidget*>(widget)) {
        if (!row.tooltip.isEmpty())
            control->setToolTip(row.tooltip);
        auto* checkBox = qobject_cast<QCheckBox*>(control);
        if (checkBox && !row.title.isEmpty())
            checkBox->setText(upperFirst(row.title));
        bool hasMinimum = false;
        bool hasMaximum = false;
        // An empty or non-numeric limit leaves the flag false, and the control then keeps the
        // form's own limit.
        double minimum = row.minimum.toDouble(&hasMinimum);
        switch (minimumRule(object, index)) {
        case MinimumRule::Form:
            hasMinimum = false;
            break;
        case MinimumRule::Zero:
            // The rule overrides the catalogue before conversion, so this is a stored 0, which an
            // addendum may still shift on the control.
            minimum = 0;
            hasMinimum = true;
            break;
        case MinimumRule::Catalogue:
            break;
        }
        double maximum = row.maximum.toDouble(&hasMaximum);
        // The catalogue's limits are stored values; the control shows its own unit.
        minimum = CEditorBinder::storedToShown(control, minimum);
        // With a factor of 0.001 a stored maximum of 99900 becomes 99.9 here, which a QSpinBox
        // takes as 99 while a QDoubleSpinBox is given the fraction too.
        maximum = CEditorBinder::storedToShown(control, maximum);
        if (auto* spinBox = qobject_cast<QSpinBox*>(control)) {
            // Cut toward zero: 99.9 s is at most 99.
            if (hasMinimum)
                spinBox->setMinimum(wholeTowardZero(minimum));
            if (hasMaximum)
                spinBox->setMaximum(wholeTowardZero(maximum));
        } else if (auto* doubleSpinBox = qobject_cast<QDoubleSpinBox*>(control)) {
            if (hasMinimum)
                doubleSpinBox->setMinimum(minimum);
            if (hasMaximum)
                doubleSpinBox->setMaximum(maximum);
        }
        // Set only for widgets, and after the limits: from now on hasTooltipOrLabel makes further
        // setup calls return at once.
        control->setProperty(hasTooltipOrLabelProperty, true);
    }
    auto* caption = qobject_cast<QLabel*>(label);
    if (caption && !row.title.isEmpty())
        caption->setText(upperFirst(row.title));
}

bool CBindingProcessor::hasTooltipOrLabel(const QObject* widget)
{
    return widget && widget->property(hasTooltipOrLabelProperty).toBool();
}

void CBindingProcessor::checkShownValue(const QObject* widget, const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return;
    double minimum = 0.0;
    double maximum = 0.0;
    if (const auto* spinBox = qobject_cast<const QSpinBox*>(widget)) {
        minimum = spinBox->minimum();
        maximum = spinBox->maximum();
    } else if (const auto* doubleSpinBox = qobject_cast<const QDoubleSpinBox*>(widget)) {
        minimum = doubleSpinBox->minimum();
        maximum = doubleSpinBox->maximum();
    } else {
        return;
    }
    // Both ends belong to the range: with limits 1 to 10, 10 passes and 10.5 warns.
    if (number < minimum || number > maximum)
        qWarning() << "Editor: the value" << number << "is outside the range of" << widget->objectName();
}

void CBindingProcessor::addUiBinder(CEditorBinder* binder)
{
    // Factories return null when a binding cannot be made, and the request is then dropped without
    // a log entry.
    if (!binder)
        return;
    // Every field an author edits comes here once or more: its decimal sign is settled here.
    CDecimalSignValidator::install(binder->widget());
    if (binder->makesCommands())
        CTypingRun::watch(binder->widget());
    QList<CEditorBinder*>& scope = m_binders[UiBinding];
    // The search runs in the order of binding, so a third binder of the same property also joins
    // the first, and not the second. The widget test keeps binders whose widget is null from
    // matching each other.
    for (CEditorBinder* first : qAsConst(scope)) {
        if (first->isUiToDocument() && first->widget() && first->widget() == binder->widget()
            && first->widgetProperty() == binder->widgetProperty()) {
            first->join(binder);
            break;
        }
    }
    // A joined binder is still appended, because the scope is what deletes it; the first one only
    // refers to it.
    scope.append(binder);
}

void CBindingProcessor::bindUiToGeneratedClass(QObject* widget, CAbstractGeneratedClass* object, int index,
                                               int commandType)
{
    if (const char* name = CEditorUtils::getObjectUserProperty(widget))
        bindUiToGeneratedClass(widget, QByteArray(name), object, index, commandType);
}

void CBindingProcessor::bindUiToGeneratedClass(QObject* widget, const QByteArray& widgetProperty,
                                               CAbstractGeneratedClass* object, int index, int commandType)
{
    addUiBinder(CEditorBinder::bindUiComponentToGeneratedClass(widget, widgetProperty, object, index, commandType));
}

void CBindingProcessor::bindUiToBaseSelection(QObject* widget, int selectionKind, int index)
{
    if (const char* name = CEditorUtils::getObjectUserProperty(widget))
        bindUiToBaseSelection(widget, QByteArray(name), selectionKind, index);
}

void CBindingProcessor::bindUiToBaseSelection(QObject* widget, const QByteArray& widgetProperty, int selectionKind,
                                              int index)
{
    // The binder holds the kind of selection and not its members: paths are read at each edit, so
    // it stays valid while the selection changes and needs no scope of its own.
    addUiBinder(CEditorBinder::bindUiComponentToSelection(widget, widgetProperty, selectionKind, index));
}

void CBindingProcessor::bindUiToSelectedDelegates(QObject* widget, int delegateType, int index)
{
    if (const char* name = CEditorUtils::getObjectUserProperty(widget))
        bindUiToSelectedDelegates(widget, QByteArray(name), delegateType, index);
}

void CBindingProcessor::bindUiToSelectedDelegates(QObject* widget, const QByteArray& widgetProperty,
                                                  int delegateType, int index)
{
    addUiBinder(CEditorBinder::bindUiComponentToSelectedDelegates(widget, widgetProperty, delegateType, index));
}

void CBindingProcessor::bindUiToSelectedDelegatesPluggedObject(QObject* widget, int delegateType,
                                                               const QString& pluggedObject, int index)
{
    if (const char* name = CEditorUtils::getObjectUserProperty(widget))
        bindUiToSelectedDelegatesPluggedObject(widget, QByteArray(name), delegateType, pluggedObject, index);
}

void CBindingProcessor::bindUiToSelectedDelegatesPluggedObject(QObject* widget, const QByteArray& widgetProperty,
                                                               int delegateType, const QString& pluggedObject,
                                                               int index)
{
    addUiBinder(CEditorBinder::bindUiToSelectedDelegatesPluggedObject(widget, widgetProperty, delegateType,
                                                                      pluggedObject, index));
}

void CBindingProcessor::bindUiToStyleOfSelection(QObject* widget, int index)
{
    if (const char* name = CEditorUtils::getObjectUserProperty(widget))
        bindUiToStyleOfSelection(widget, QByteArray(name), index);
}

void CBindingProcessor::bindUiToStyleOfSelection(QObject* widget, const QByteArray& widgetProperty, int index)
{
    addUiBinder(CEditorBinder::bindUiToStyleOfSelection(widget, widgetProperty, index));
}

void CBindingProcessor::bindUiToFontStyleOfSelection(QObject* widget, int fontSlot, int index)
{
    if (const char* name = CEditorUtils::getObjectUserProperty(widget))
        bindUiToFontStyleOfSelection(widget, QByteArray(name), fontSlot, index);
}

void CBindingProcessor::bindUiToFontStyleOfSelection(QObject* widget, const QByteArray& widgetProperty, int fontSlot,
                                                     int index)
{
    addUiBinder(CEditorBinder::bindUiToFontStyleOfSelection(widget, widgetProperty, fontSlot, index));
}

void CBindingProcessor::bindObjectPropertyToProperty(QObject* source, const QByteArray& sourceProperty,
                                                     QObject* destination, const QByteArray& destinationProperty,
                                                     BindingType type)
{
    // The factory copies the source value at once, so the destination is already up to date when
    // the binder enters its scope.
    CEditorBinder* binder =
        CEditorBinder::bindObjectPropertyToProperty(source, sourceProperty, destination, destinationProperty);
    if (!binder) {
        qCDebug(lcEditorInspector) << "Editor: Can not bind property " << sourceProperty << "of object" << source << "to property"
                 << destinationProperty << "of object" << destination;
        return;
    }
    addBinder(binder, type);
}

void CBindingProcessor::bindObjectToObject(QObject* source, const char* signal, QObject* destination,
                                           const char* member, BindingType type)
{
    // No null test is needed: this factory returns a binder even when the member cannot be found,
    // and such a binder just stays unconnected until its scope is emptied.
    addBinder(CEditorBinder::bindObjectToObject(source, signal, destination, member), type);
}

void CBindingProcessor::whenCurrentBaseChanged() { clearScope(CurrentBaseBinding); }

void CBindingProcessor::whenCurrentPagesContainerChanged() { clearScope(CurrentPagesContainerBinding); }

void CBindingProcessor::whenCurrentPageChanged() { clearScope(CurrentPageBinding); }

void CBindingProcessor::clearScope(BindingType type)
{
    // Taken out first: nothing that a deletion sets off can reach a binder being deleted.
    const QList<CEditorBinder*> binders = std::exchange(m_binders[static_cast<size_t>(type)], {});
    qDeleteAll(binders);
}
