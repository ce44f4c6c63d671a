#include "IInspector.h"

#include <QCloseEvent>
#include <QLabel>

#include <iterator>

IInspector::IInspector(IEditor* editor, IInspector::Type type, QWidget* parent)
    : IModuleWidget(editor, parent), m_type(type)
{
}

QString IInspector::inspectorName(IInspector::Type type)
{
    static const char* const names[] = {
        QT_TR_NOOP("Widget"),      QT_TR_NOOP("Geometry"),     QT_TR_NOOP("Appearance"), QT_TR_NOOP("Interactive"),
        QT_TR_NOOP("Page"),        QT_TR_NOOP("Presentation"), QT_TR_NOOP("Font"),       QT_TR_NOOP("AllInOne"),
    };
    const int index = static_cast<int>(type);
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
    if (!control)
        return nullptr;
    if (m_labels.isEmpty()) {
        const QList<QLabel*> labels = findChildren<QLabel*>();
        for (QLabel* label : labels)
            m_labels.insert(label->objectName(), label);
    }
    return m_labels.value(control->objectName() + QLatin1String("Label"));
}
