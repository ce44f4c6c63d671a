#pragma once

#include "CEditorDataProcessor.h"
#include "IModuleWidget.h"

#include <QHash>
#include <QString>
#include <QStringList>

class CAbstractGeneratedClassCommand;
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
    // The panel's widget of that object name, from the same table; null when there is none.
    QWidget* uiControl(const QString& name) const;
    // A help button and its page under the documentation site's API reference.
    struct HelpPage
    {
        const char* name;
        const char* path;
    };

signals:
    void closed(IInspector::Type inspectorId);

protected:
    // The page of the help button or section of that object name; empty when the table has none.
    static QString helpPath(const HelpPage* begin, const HelpPage* end, const QString& name);
    // Opens a page of the API reference: `path` below "/api/" of the documentation site.
    void showApiHelp(const QString& path) const;

    // Asks for a file for the targets; the request's answer writes it.
    void browse(CEditorDataProcessor::QueriedFileType type, const QStringList& targets);
    // Empties a media property through the command made for its targets; a null command is no step.
    void clearMedia(CAbstractGeneratedClassCommand* command, int index);

    void closeEvent(QCloseEvent* event) override;

private:
    const Type m_type;
    mutable QHash<QString, QWidget*> m_controls;
};
