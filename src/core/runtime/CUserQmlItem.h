#pragma once

#include "CoreExport.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

class QQmlComponent;
class QQmlContext;

// Loads a project's, user's or component's QML file into the scene, like a Loader, but in a
// CUserQmlContext (no "editor", no "controller"). QML type "UserQml" of "Quillora.Runtime 1.0";
// the scenes resolve `source` inside the project's media folder.
class QUILLORA_CORE_EXPORT CUserQmlItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QObject* item READ item NOTIFY itemChanged)
    // Given to the loaded file as "component" (a component block's content, items and adaptor);
    // read when the file loads.
    Q_PROPERTY(QVariant component READ component WRITE setComponent NOTIFY componentChanged)

public:
    explicit CUserQmlItem(QQuickItem* parent = nullptr);
    ~CUserQmlItem() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QObject* item() const { return m_item; }
    QVariant component() const { return m_componentValue; }
    void setComponent(const QVariant& component);

    // Registers the QML type (done when the application starts).
    static void registerType();

signals:
    void sourceChanged(const QUrl& source);
    void itemChanged();
    void componentChanged();
    // The file could not be loaded; the errors went to the QML warnings.
    void failed();

private:
    void clear();
    void create();

    QUrl m_source;
    QPointer<QQmlComponent> m_component;
    QPointer<QQmlContext> m_context;
    QPointer<QObject> m_item;
    QVariant m_componentValue;
};
