#pragma once

#include "CScriptAdaptor.h"

// The project's script adaptor.
class QUILLORA_CORE_EXPORT CMagazineScriptAdaptor : public CScriptAdaptor
{
    Q_OBJECT

public:
    explicit CMagazineScriptAdaptor(CBase* owner);

    // The file name a snapshot without name is saved under.
    static QString defaultSnapshotName();

signals:
    // Raised when the displayed page is left.
    void eventLeavedPage();
};
