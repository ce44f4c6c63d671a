#pragma once

#include "CVarNumberDelegateProperties.h"

// The content of a number variable block: the integer form and the number tests follow the
// number on every change, whoever writes it.
class QUILLORA_CORE_EXPORT CVarNumberDelegate : public CVarNumberDelegateProperties
{
    Q_OBJECT

public:
    explicit CVarNumberDelegate(QObject* parent = nullptr);

protected:
    void propertyChanged(int index) override;

private:
    void updateDerived();
};
