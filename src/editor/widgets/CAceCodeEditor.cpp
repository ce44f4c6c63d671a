/*
 * Hosts a Qt Quick scene inside a widget and drives it through its root object: properties carry
 * the text and the search term, and named methods clear and search. Calls that need the root
 * object look it up anew and cope with a null one, which is what a scene that failed to load
 * leaves. The modified flag is kept on this side: key releases seen by the event filter set it,
 * setText() resets it and setModified() overrides it.
 */
#include "CAceCodeEditor.h"

#include "CAppPaths.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QToolButton>
#include <QtDebug>

CAceCodeEditor::CAceCodeEditor(QWidget* parent)
    : CAceCodeEditor(QUrl(QStringLiteral("qrc:/qml/AceEditor.qml")), parent)
{
}

CAceCodeEditor::CAceCodeEditor(const QUrl& scene, QWidget* parent)
    : QWidget(parent)
{
    m_view = new QQuickView();
    m_view->setObjectName(QStringLiteral("AceCodeEditor"));
    // Set before setSource(), so that the scene's bindings find appPaths when they are first
    // evaluated.
    m_view->rootContext()->setContextProperty(QStringLiteral("appPaths"), CAppPaths::instance());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(scene);
    // The container takes ownership of the view and is itself owned by this widget, so nothing
    // deletes m_view explicitly.
    QWidget* container = QWidget::createWindowContainer(m_view, this);
    container->setMinimumHeight(150);
    container->setMinimumWidth(200);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    // The view is a window of its own and receives the keys itself, so they are watched there and
    // not on this widget.
    m_view->installEventFilter(this);
}

bool CAceCodeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyRelease)
        m_modified = true;
    // The base returns false, so the key still reaches the scene.
    return QWidget::eventFilter(watched, event);
}

// Complete escaping, backslash first: whatever the project holds, the scene's decoder gives back
// exactly that text and the literal can never be closed early.
QString CAceCodeEditor::escapeForLiteral(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8 + 8);
    // One pass over the source means an added backslash is never escaped again: a backslash
    // followed by the letter n becomes two backslashes and n, while a real line feed becomes one
    // backslash and n.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '"': escaped += QLatin1String("\\\""); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case 0x2028: escaped += QLatin1String("\\u2028"); break;
        case 0x2029: escaped += QLatin1String("\\u2029"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

void CAceCodeEditor::setText(const QString& text)
{
    if (QQuickItem* root = m_view->rootObject())
        root->setProperty("text", escapeForLiteral(text));
    m_modified = false;
}

QString CAceCodeEditor::text() const
{
    QQuickItem* root = m_view->rootObject();
    return root ? root->property("modifiedText").toString() : QString();
}

void CAceCodeEditor::clearText()
{
    // Unlike setText(), this leaves m_modified as it was.
    if (QQuickItem* root = m_view->rootObject())
        QMetaObject::invokeMethod(root, "clearText");
}

void CAceCodeEditor::setSearchTerm(const QString& term)
{
    QQuickItem* root = m_view->rootObject();
    // Looked up first because setProperty() with an undeclared name would quietly add a dynamic
    // property that the scene never reads.
    const bool declared = root && root->metaObject()->indexOfProperty("searchTerm") >= 0;
    if (!declared) {
        qWarning() << Q_FUNC_INFO << "Can't set searchTerm property!";
        return;
    }
    root->setProperty("searchTerm", term);
}

void CAceCodeEditor::invokeRootMethod(const char* method, const char* function)
{
    QQuickItem* root = m_view->rootObject();
    if (!root || !QMetaObject::invokeMethod(root, method))
        qWarning("%s Can't invoke method %s!", function, method);
}

void CAceCodeEditor::find() { invokeRootMethod("find", Q_FUNC_INFO); }

void CAceCodeEditor::findNext() { invokeRootMethod("findNext", Q_FUNC_INFO); }

void CAceCodeEditor::findPrev() { invokeRootMethod("findPrevious", Q_FUNC_INFO); }

QWidget* CAceCodeEditor::searchWidget()
{
    // Built on the first call and returned again afterwards, so the field and its connections
    // exist once.
    if (m_searchWidget)
        return m_searchWidget;
    m_searchWidget = new QWidget(this);
    m_searchWidget->setObjectName(QStringLiteral("searchWidget"));
    auto* layout = new QHBoxLayout(m_searchWidget);
    auto* field = new QLineEdit(m_searchWidget);
    field->setObjectName(QStringLiteral("searchField"));
    field->setPlaceholderText(tr("Search..."));
    connect(field, &QLineEdit::textChanged, this, &CAceCodeEditor::setSearchTerm);
    connect(field, &QLineEdit::returnPressed, this, &CAceCodeEditor::find);
    auto* previous = new QToolButton(m_searchWidget);
    previous->setObjectName(QStringLiteral("findPrevious"));
    previous->setArrowType(Qt::UpArrow);
    previous->setToolTip(tr("Find previous"));
    connect(previous, &QToolButton::clicked, this, &CAceCodeEditor::findPrev);
    auto* next = new QToolButton(m_searchWidget);
    next->setObjectName(QStringLiteral("findNext"));
    next->setArrowType(Qt::DownArrow);
    next->setToolTip(tr("Find next"));
    connect(next, &QToolButton::clicked, this, &CAceCodeEditor::findNext);
    layout->addWidget(field);
    layout->addWidget(previous);
    layout->addWidget(next);
    return m_searchWidget;
}
