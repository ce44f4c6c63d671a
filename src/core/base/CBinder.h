#pragma once

#include "CoreExport.h"

#include <QObject>

// Keeps a target property equal to a source property. A pair bound in both directions
// does not loop: values are written only when they differ, under a re-entrancy guard.
class QUILLORA_CORE_EXPORT CBinder : public QObject
{
    Q_OBJECT

public:
    static void bindProperties(QObject* source, const QString& sourceProperty, QObject* target,
                               const QString& targetProperty, QObject* context);

private slots:
    void sync();

private:
    CBinder(QObject* source, const QByteArray& sourceProperty, QObject* target, const QByteArray& targetProperty);

    QObject* m_source;
    QByteArray m_sourceProperty;
    QObject* m_target;
    QByteArray m_targetProperty;
    bool m_busy = false;
};
