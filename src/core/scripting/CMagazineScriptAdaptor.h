#pragma once

#include "CProjectScriptMethods.h"

// The project's script adaptor: its entries, and the events and actions of the project itself
// and of its Parse settings (eventLeavedPage, actionSaveAsImage and the others, generated).
class QUILLORA_CORE_EXPORT CMagazineScriptAdaptor : public CProjectScriptMethods
{
    Q_OBJECT

public:
    explicit CMagazineScriptAdaptor(CBase* owner);

    // The file name a snapshot without name is saved under.
    static QString defaultSnapshotName();
};
