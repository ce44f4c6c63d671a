#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointer>
#include <QQuickView>

class CScriptEngine;

// The pointer over the live view while the project is read: hidden when the project turns its
// cursor off (showCursor), shown again when it turns it on, when the editor edits the project
// again or when another view takes over.
class QUILLORA_CORE_EXPORT CPlayCursor : public QObject
{
    Q_OBJECT

public:
    explicit CPlayCursor(CScriptEngine* engine);

    // The project is read (the player, the editor's play mode) or not.
    void setReading(bool reading);
    bool isHidden() const { return m_hiddenOn != nullptr; }

private:
    void update();

    CScriptEngine* m_engine;
    bool m_reading = false;
    // The view whose pointer this hid.
    QPointer<QQuickView> m_hiddenOn;
};
