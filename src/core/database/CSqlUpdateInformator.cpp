#include "CSqlUpdateInformator.h"

#include <QCoreApplication>
#include <QPointer>

CSqlUpdateInformator::CSqlUpdateInformator(QObject* parent) : QObject(parent) {}

CSqlUpdateInformator* CSqlUpdateInformator::instance()
{
    static QPointer<CSqlUpdateInformator> informator;
    if (!informator)
        informator = new CSqlUpdateInformator(QCoreApplication::instance());
    return informator.data();
}

void CSqlUpdateInformator::setTableChanged(const QString& databaseName, const QString& tableName)
{
    emit tableChanged(databaseName, tableName);
}
