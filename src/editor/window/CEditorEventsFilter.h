#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QUrl>

class CPointersModel;
class QKeyEvent;

// Input filter of the editor's own objects, told apart by their object names ("QuickView",
// "contentsTree", "CEditor", "CInspector", "scriptsEditor", "qmlEditor"). It mirrors the author's
// pointer, touches and swipes over the live view into the core's pointers model, reports focus,
// hover and window moves, turns keys and Command-wheel steps into editor commands and dropped
// files into one text. It changes nothing itself: everything ends in one of its signals.
class CEditorEventsFilter : public QObject
{
    Q_OBJECT

public:
    explicit CEditorEventsFilter(QObject* parent);

    // The model is not owned. Without one the filter leaves objects named "QuickView" alone.
    void setPointersModel(CPointersModel* model);
    void setSelectedBlock(bool selected);
    void setHaveFocusedTextFocus(bool focused);
    void setStopEvents(bool stop);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void duplicate();
    void spacePressed();
    void deletePressed();
    void openPage();
    void itemUp();
    void itemDown();
    void alignKey(int key);
    void dropFiles(const QList<QUrl>& urls);
    void copy();
    void paste();
    void group();
    void undo();
    void redo();
    void spaceReleased();
    void escapePressed();
    void increaseScale();
    void decreaseScale();
    void keyReleased();
    void moveEvent(bool move);
    void visibleChanged(bool newVisible);
    void enterQuickView(bool enter);
    void enterContentTree(bool enter);

private:
    void mirrorLiveView(QEvent* event);
    void trackSwipe(QEvent* event);
    bool dropOnContentTree(QEvent* event);
    bool keyPress(const QString& watchedName, const QKeyEvent* event);

    // Keys that align, resize or fit the selected page items (L, R, T, B, H, V, E, W).
    static const QList<int> alignKeys;

    QEvent::Type m_lastEventType = QEvent::None;
    CPointersModel* m_pointersModel = nullptr;
    bool m_selectedBlock = false;
    bool m_haveFocusedTextFocus = false;
    bool m_stopEvents = false;
    QPoint m_swipeStart;
    bool m_swipeStarted = false;
};
