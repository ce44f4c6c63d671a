#pragma once

#include "IModuleWidget.h"

#include <QHash>
#include <QString>

class QLabel;

class QCloseEvent;

// Base of the editor's property panels: a widget module that knows which kind of panel it is
// and says when it is closed.
class IInspector : public IModuleWidget
{
    Q_OBJECT

public:
    enum Type { Widget = 0, Geometry, Appearance, Interactive, Page, Presentation, Font, AllInOne };
    // Registered so that the kind reaches QML as a number.
    Q_ENUM(Type)

    IInspector(IEditor* editor, IInspector::Type type, QWidget* parent);

    // The translated display name of a kind; "Invalid" for any other value.
    static QString inspectorName(IInspector::Type type);
    IInspector::Type inspectorType() const { return m_type; }
    // The label of a control: the panel's QLabel named after the control and "Label"; null when
    // there is none. The names are read once, on first use, since a form never renames them.
    QLabel* getUiLabel(const QObject* control) const;

signals:
    void closed(IInspector::Type inspectorId);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const Type m_type;
    mutable QHash<QString, QLabel*> m_labels;
};
