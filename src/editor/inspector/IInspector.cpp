#include "IInspector.h"

#include <QCloseEvent>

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
