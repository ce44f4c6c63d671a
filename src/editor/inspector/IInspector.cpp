/*
 * Gives every inspector panel its translated name, a lookup of its controls by object name, and
 * shared steps for help pages, file browsing and clearing media. Lookups go through one table
 * filled on first use, which getUiLabel() shares with uiControl(). Changes and requests leave
 * through the editor, the data processor or signals.
 */
#include "IInspector.h"

#include "CAbstractGeneratedClassCommand.h"
#include "CContentController.h"
#include "IEditor.h"

#include <QCloseEvent>
#include <QLabel>

#include <iterator>

IInspector::IInspector(IEditor* editor, IInspector::Type type, QWidget* parent)
    : IModuleWidget(editor, parent), m_type(type)
{
}

QString IInspector::inspectorName(IInspector::Type type)
{
    // Indexed by the Type value, so the order must follow the enum. QT_TR_NOOP only marks the
    // texts; tr() translates on each call, in the language then active.
    static const char* const names[] = {
        QT_TR_NOOP("Widget"),      QT_TR_NOOP("Geometry"),     QT_TR_NOOP("Appearance"), QT_TR_NOOP("Interactive"),
        QT_TR_NOOP("Page"),        QT_TR_NOOP("Presentation"), QT_TR_NOOP("Font"),       QT_TR_NOOP("AllInOne"),
    };
    const int index = static_cast<int>(type);
    // A number cast to Type can lie outside the enum, so the range is checked before indexing.
    if (index < 0 || index >= static_cast<int>(std::size(names)))
        return tr("Invalid");
    return tr(names[index]);
}

void IInspector::closeEvent(QCloseEvent* event)
{
    Q_UNUSED(event)
    // The event keeps its own state: the close goes on as for any widget.
    emit closed(m_type);
}

QLabel* IInspector::getUiLabel(const QObject* control) const
{
    // Looks up the control's name plus "Label"; a missing widget, or one that is not a QLabel,
    // gives null through qobject_cast.
    return control ? qobject_cast<QLabel*>(uiControl(control->objectName() + QLatin1String("Label"))) : nullptr;
}

QWidget* IInspector::uiControl(const QString& name) const
{
    // The form must be built before the first lookup: once the table has entries, widgets added
    // later are not found. Where names repeat, the last one inserted wins.
    if (m_controls.isEmpty()) {
        const QList<QWidget*> widgets = findChildren<QWidget*>();
        for (QWidget* widget : widgets)
            m_controls.insert(widget->objectName(), widget);
    }
    return m_controls.value(name);
}

QString IInspector::helpPath(const HelpPage* begin, const HelpPage* end, const QString& name)
{
    for (const HelpPage* page = begin; page != end; ++page) {
        if (name == QLatin1String(page->name))
            return QString::fromLatin1(page->path);
    }
    return {};
}

void IInspector::showApiHelp(const QString& path) const
{
    const QString domain = CContentController::m_instance ? CContentController::m_instance->docsDomain() : QString();
    if (m_editor)
        m_editor->showHelpUrl(domain + QStringLiteral("/api/") + path);
}

void IInspector::browse(CEditorDataProcessor::QueriedFileType type, const QStringList& targets)
{
    if (CEditorDataProcessor* processor = dataProcessor())
        processor->browseForFile(type, targets);
}

void IInspector::clearMedia(CAbstractGeneratedClassCommand* command, int index)
{
    if (!command)
        return;
    // A null QString inside the QVariant keeps the value's type a string, which an invalid
    // QVariant would not.
    command->setProperty(index, QVariant(QString()));
    emit execCommand(command);
}
