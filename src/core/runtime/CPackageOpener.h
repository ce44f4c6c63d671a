#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QStringList>

class CContentController;
class PendingOperation;

// Opens a package (".vxa", the default package "data") or a model file (".mgp") into the open
// project and shows its start page. One open at a time; further requests wait their turn,
// and each request gets exactly one report.
class QUILLORA_CORE_EXPORT CPackageOpener : public QObject
{
    Q_OBJECT

public:
    explicit CPackageOpener(CContentController* controller);

    void open(const QString& path);
    bool isBusy() const { return m_busy; }

signals:
    void packageOpened();
    void packageOpenFailed(const QString& errorText);

private:
    void next();
    void openModelInPlace(const QString& path);
    void openPackage(const QString& path);
    void loaded(bool ok, const QString& error);
    void finish(bool ok, const QString& error);
    void showStartPage();
    void copyDatabasesFrom(const QString& folder);

    CContentController* m_controller;
    QStringList m_queue;
    bool m_busy = false;
    QStringList m_savedTestUser;
};
