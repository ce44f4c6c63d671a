#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class CAbstractGeneratedClass;
class CAbstractGeneratedClassCommand;
class IEditor;

// Joins one control property to one property of document objects, or one object to another.
// Document to control: the control shows the property and follows it. Control to document: an
// edit becomes a property command over the objects the kind addresses. Stored and shown values
// are converted through the control's "uiValuesList", "uiValueFactor" and "uiValueAddendum".
// A binder holds its objects weakly: one that is gone makes every later signal do nothing.
class CEditorBinder : public QObject
{
    Q_OBJECT

public:
    enum BinderType : qint32 {
        GeneratedClassToUiComponent = 1,
        UiComponentToGeneratedClass = 2,
        UiComponentToProject = 3,
        UiComponentToSelectedPages = 4,
        UiComponentToSelectedGroups = 5,
        UiComponentToSelectedBlocks = 6,
        UiComponentToSelectedDelegates = 7,
        UiToSelectedDelegatesPluggedObject = 8,
        UiToStyleOfSelection = 9,
        UiToFontStyleOfSelection = 10,
        ObjectToObject = 11,
        ObjectPropertyToProperty = 12
    };

    // The editor whose selection the control-to-document binders address; set and cleared by
    // the main window.
    static IEditor* editor;

    // Kinds 11 and 12: source, its signal (SIGNAL text) or property, destination, its member
    // (SLOT, SIGNAL or METHOD text) or property.
    CEditorBinder(BinderType type, QObject* source, const char* sourceMember, QObject* destination,
                  const char* destinationMember);
    // Kinds 1 to 10: document object (or null), property index, control, control property and
    // the kind's parameter (command type, widget kind or font slot; -1 when unused).
    CEditorBinder(BinderType type, CAbstractGeneratedClass* object, int index, QObject* widget,
                  const QByteArray& widgetProperty, int parameter);
    ~CEditorBinder() override;

    // The factories give a new binder that the caller owns, or null when it cannot be made.
    // Shows the value at once.
    static CEditorBinder* bindGeneratedClassToUiComponent(CAbstractGeneratedClass* object, int index,
                                                          QObject* widget, const QByteArray& widgetProperty);
    // The same without showing the value, so that the caller can prepare the control first.
    static CEditorBinder* createGeneratedClassToUiComponent(CAbstractGeneratedClass* object, int index,
                                                            QObject* widget, const QByteArray& widgetProperty);
    // A negative command type writes the property directly, without an undo command.
    static CEditorBinder* bindUiComponentToGeneratedClass(QObject* widget, const QByteArray& widgetProperty,
                                                          CAbstractGeneratedClass* object, int index,
                                                          int commandType);
    // Selection kind 0 the project, 1 pages, 2 groups, 3 blocks; null for any other kind.
    static CEditorBinder* bindUiComponentToSelection(QObject* widget, const QByteArray& widgetProperty,
                                                     int selectionKind, int index);
    static CEditorBinder* bindUiComponentToSelectedDelegates(QObject* widget, const QByteArray& widgetProperty,
                                                             int delegateType, int index);
    static CEditorBinder* bindUiToSelectedDelegatesPluggedObject(QObject* widget,
                                                                 const QByteArray& widgetProperty,
                                                                 int delegateType, const QString& pluggedObject,
                                                                 int index);
    static CEditorBinder* bindUiToStyleOfSelection(QObject* widget, const QByteArray& widgetProperty, int index);
    static CEditorBinder* bindUiToFontStyleOfSelection(QObject* widget, const QByteArray& widgetProperty,
                                                       int fontSlot, int index);
    static CEditorBinder* bindObjectPropertyToProperty(QObject* source, const QByteArray& sourceProperty,
                                                       QObject* destination, const QByteArray& destinationProperty);
    static CEditorBinder* bindObjectToObject(QObject* source, const char* signal, QObject* destination,
                                             const char* member);
    static bool canBind(QObject* source, const QByteArray& sourceProperty, QObject* destination,
                        const QByteArray& destinationProperty);

    // Stored value to shown value and back, through the control's conversion properties.
    QVariant generatedValueToUiValue(QVariant value, int type) const;
    QVariant uiValueToGeneratedValue(QVariant value, int type) const;
    // A stored number as the control shows it: (stored - addendum) * factor.
    static double storedToShown(const QObject* widget, double stored);

    BinderType binderType() const { return m_type; }
    bool isUiToDocument() const { return m_type >= UiComponentToGeneratedClass && m_type <= UiToFontStyleOfSelection; }
    // Its edits are undo commands: not an editor setting written directly.
    bool makesCommands() const { return isUiToDocument() && !(m_type == UiComponentToGeneratedClass && m_parameter < 0); }
    QObject* widget() const { return m_widget; }
    QByteArray widgetProperty() const { return m_widgetProperty; }
    // The document value as the control shows it; invalid without an object.
    QVariant currentUiValue() const;
    // Makes `member` (a later control-to-document binder of the same control property) part of
    // this binder's edits: it stops reacting itself, and each edit builds its command after
    // this binder's, so that the edit is one undo step.
    void join(CEditorBinder* member);

public slots:
    void onSourcePropertyChanged();
    void onObjectSignal();
    void onGeneratedClassPropertyChanged();
    void onUiPropertyChanged();

private:
    // The targets of an edit for this binder's kind; empty when it addresses nothing now.
    QStringList targetPaths() const;
    // This binder's share of an edit of `value`: a command, or null when it writes directly or
    // addresses nothing.
    CAbstractGeneratedClassCommand* commandFor(const QVariant& value);

    BinderType m_type;
    QPointer<CAbstractGeneratedClass> m_object;
    int m_index = -1;
    QPointer<QObject> m_widget;
    QByteArray m_widgetProperty;
    int m_parameter = -1;
    QString m_pluggedObject;
    QPointer<QObject> m_source;
    QPointer<QObject> m_destination;
    int m_sourcePropertyIndex = -1;
    int m_destinationIndex = -1;
    QMetaObject::Connection m_uiConnection;
    QList<QPointer<CEditorBinder>> m_members;
};
