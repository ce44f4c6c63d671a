#pragma once

#include <QUrl>
#include <QWidget>

class QQuickView;

// The embedded Ace editor: a Qt Quick scene in a window container. Whole texts go in through the
// scene's "text" property as an escaped string literal and come back from "modifiedText".
class CAceCodeEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CAceCodeEditor(QWidget* parent = nullptr);
    // Loads another scene with the same contract (tests use a recording or a broken one).
    CAceCodeEditor(const QUrl& scene, QWidget* parent);

    void setText(const QString& text);
    QString text() const;
    void clearText();
    bool isModified() const { return m_modified; }
    QWidget* searchWidget();
    QQuickView* quickView() const { return m_view; }

    // The body of a double-quoted script literal that denotes `text` exactly.
    static QString escapeForLiteral(const QString& text);

public slots:
    void find();
    void findNext();
    void findPrev();
    void setSearchTerm(const QString& term);
    void setModified(bool modified) { m_modified = modified; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void invokeRootMethod(const char* method, const char* function);

    bool m_modified = false;
    QQuickView* m_view = nullptr;
    QWidget* m_searchWidget = nullptr;
};
