#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Reads single members of a package (".vxa", ".vxc", the default package "data") without
// unpacking it. When the "package" is a bare model file (".mgp"), members are read from the
// folder that holds it.
class QUILLORA_CORE_EXPORT CResourceManager : public QObject
{
    Q_OBJECT

public:
    explicit CResourceManager(QObject* parent = nullptr);

    void setCachePackage(const QString& packageFile);
    QString cachePackage() const { return m_package; }

    // The member's bytes; empty when it is missing, unsafe, damaged or too large, with the
    // reason in `error`.
    QByteArray getFile(const QString& name, QString* error = nullptr);

    // Members above this size are refused; a package reader has no use for larger ones.
    static constexpr qint64 maxMemberSize = qint64(512) << 20;

private:
    QString m_package;
};
