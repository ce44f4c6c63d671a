#pragma once

#include "PendingOperation.h"

#include <QJsonDocument>

// A pending operation whose result is a JSON document.
class QUILLORA_CORE_EXPORT JsonPendingOperation : public PendingOperation
{
    Q_OBJECT

public:
    explicit JsonPendingOperation(QObject* parent);

    QJsonDocument result() const { return m_result; }
    void setResult(const QJsonDocument& result) { m_result = result; }

private:
    QJsonDocument m_result;
};
