#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>

class CAbstractGeneratedClass;
class CEditorBinder;

// The name of the dynamic property that marks a control as prepared from the catalogue.
extern const char* const hasTooltipOrLabelProperty;

// The one owner of the editor's binders. It makes a binder for each binding a panel asks for,
// prepares a shown control once from the catalogue (tooltip, label, limits) and keeps the
// binder in a scope; the scope of the current object, pages container or page is emptied when
// that changes, so that the panels can bind the same controls to the new object.
class CBindingProcessor : public QObject
{
    Q_OBJECT

public:
    enum BindingType {
        PermanentBinding = 0,
        UiBinding = 1,
        CurrentBaseBinding = 2,
        CurrentPagesContainerBinding = 3,
        CurrentPageBinding = 4
    };

    explicit CBindingProcessor(QObject* parent = nullptr);
    ~CBindingProcessor() override;

    // Keeps the binder in the scope; an unknown scope deletes it.
    void addBinder(CEditorBinder* binder, BindingType type);
    // The binders a scope holds now (tests and diagnostics).
    int binderCount(BindingType type) const;

    // Document to control: the control's value property, or the named one.
    void bindGeneratedClassToUiComponent(CAbstractGeneratedClass* object, const int& index, QObject* widget,
                                         BindingType type, QObject* label);
    void bindGeneratedClassToUiComponent(CAbstractGeneratedClass* object, const int& index, QObject* widget,
                                         const QByteArray& widgetProperty, BindingType type, QObject* label);
    // Gives a control its tooltip, check box title, label text and numeric limits from the
    // catalogue row of the property, once per control.
    void setupUiComponent(QObject* widget, const CAbstractGeneratedClass* object, int index, QObject* label);
    static bool hasTooltipOrLabel(const QObject* widget);

    // Control to document; each binder goes to the UiBinding scope. A negative command type
    // writes the property directly, without an undo command.
    void bindUiToGeneratedClass(QObject* widget, CAbstractGeneratedClass* object, int index, int commandType);
    void bindUiToGeneratedClass(QObject* widget, const QByteArray& widgetProperty, CAbstractGeneratedClass* object,
                                int index, int commandType);
    // Selection kind 0 the project, 1 pages, 2 groups, 3 blocks.
    void bindUiToBaseSelection(QObject* widget, int selectionKind, int index);
    void bindUiToBaseSelection(QObject* widget, const QByteArray& widgetProperty, int selectionKind, int index);
    void bindUiToSelectedDelegates(QObject* widget, int delegateType, int index);
    void bindUiToSelectedDelegates(QObject* widget, const QByteArray& widgetProperty, int delegateType, int index);
    void bindUiToSelectedDelegatesPluggedObject(QObject* widget, int delegateType, const QString& pluggedObject,
                                                int index);
    void bindUiToSelectedDelegatesPluggedObject(QObject* widget, const QByteArray& widgetProperty, int delegateType,
                                                const QString& pluggedObject, int index);
    void bindUiToStyleOfSelection(QObject* widget, int index);
    void bindUiToStyleOfSelection(QObject* widget, const QByteArray& widgetProperty, int index);
    void bindUiToFontStyleOfSelection(QObject* widget, int fontSlot, int index);
    void bindUiToFontStyleOfSelection(QObject* widget, const QByteArray& widgetProperty, int fontSlot, int index);

    // Object to object: a property that follows another, a signal that calls a member.
    void bindObjectPropertyToProperty(QObject* source, const QByteArray& sourceProperty, QObject* destination,
                                      const QByteArray& destinationProperty, BindingType type);
    void bindObjectToObject(QObject* source, const char* signal, QObject* destination, const char* member,
                            BindingType type);

public slots:
    void whenCurrentBaseChanged();
    void whenCurrentPagesContainerChanged();
    void whenCurrentPageChanged();

private:
    // Keeps a control-to-document binder; a later one of the same control property joins the
    // first, so that one edit is one undo step.
    void addUiBinder(CEditorBinder* binder);
    void clearScope(BindingType type);
    // Warns when the control cannot show the value it was given (outside its limits).
    static void checkShownValue(const QObject* widget, const QVariant& value);

    std::array<QList<CEditorBinder*>, 5> m_binders;
};
