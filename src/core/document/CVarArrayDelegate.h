#pragma once

#include "CVarArrayDelegateProperties.h"

#include <QJsonArray>

// The content of an array variable block. Its value is the JSON array in arrayJson, filled
// from the author's comma-separated arrayString; the views of it (model text, first, last and
// current value, length, emptiness) follow the value and the current index on every change,
// whoever writes them.
class QUILLORA_CORE_EXPORT CVarArrayDelegate : public CVarArrayDelegateProperties
{
    Q_OBJECT

public:
    explicit CVarArrayDelegate(QObject* parent = nullptr);

    // The array's items; empty for text that is not a JSON array.
    QJsonArray items() const;
    void setItems(const QJsonArray& items);
    // An item as text: strings as they are, other values as JSON.
    static QString itemText(const QJsonValue& value);

protected:
    void propertyChanged(int index) override;

private:
    void updateDerived();
};
