#pragma once

#include "CoreExport.h"

#include <QObject>

// The runtime's "pick a property by clicking an object" mode. Undo commands reset it to
// None whenever they are built, done or undone. Usable without an initialised controller.
class QUILLORA_CORE_EXPORT CObjectPropertySelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type NOTIFY typeChanged)

public:
    enum PropertyValueType { None = 0, Color = 1, Number = 2, Text = 3, Object = 4 };
    Q_ENUM(PropertyValueType)

    static CObjectPropertySelector* instance();

    int type() const { return m_type; }
    void setType(CObjectPropertySelector::PropertyValueType type);
    void setType(int type) { setType(static_cast<PropertyValueType>(type)); }

signals:
    void typeChanged(int type);

private:
    explicit CObjectPropertySelector(QObject* parent = nullptr);
    PropertyValueType m_type = None;
};
