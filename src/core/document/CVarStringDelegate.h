#pragma once

#include "CVarStringDelegateProperties.h"

// The content of a string variable block: its length and emptiness follow the string on every
// change, whoever writes it (inspector, script, load).
class QUILLORA_CORE_EXPORT CVarStringDelegate : public CVarStringDelegateProperties
{
    Q_OBJECT

public:
    explicit CVarStringDelegate(QObject* parent = nullptr);

protected:
    void propertyChanged(int index) override;

private:
    void updateDerived();
};
