#pragma once

#include "CQmlObjectProxy.h"

class CMagazine;
class QQmlEngine;

// The QML face of the open magazine, the context property "document". Besides what every
// object proxy offers it has childByName(title) and magazineStyle (the project style), and it
// forwards the names of the project style and of the Parse settings, so that both
// `document.<name>` and `document.magazineStyle.<name>` reach a project style value.
class QUILLORA_CORE_EXPORT CQmlDocumentProxy : public CQmlObjectProxy
{
    Q_OBJECT

public:
    explicit CQmlDocumentProxy(CMagazine* magazine);

    // The proxy of the first object below the magazine, in document order, with that title;
    // null when there is none.
    Q_INVOKABLE QObject* childByName(const QString& title) const;

    // Sets "document" on the engine's root context to the magazine's proxy, after the logging
    // rule that keeps generated scripts' Connections quiet is in place.
    static void install(QQmlEngine* engine, CMagazine* magazine);

protected:
    void addKeys() override;
};
