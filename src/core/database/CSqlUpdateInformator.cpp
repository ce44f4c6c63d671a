#include "CSqlUpdateInformator.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>

CSqlUpdateInformator::CSqlUpdateInformator(QObject* parent) : QObject(parent) {}

CSqlUpdateInformator* CSqlUpdateInformator::instance()
{
    // A package's model is checked on a worker thread, which builds database models too: the
    // first call may come from there. The informator belongs to the application's thread all
    // the same, and goes with the application.
    static QMutex mutex;
    static QPointer<CSqlUpdateInformator> informator;
    QMutexLocker lock(&mutex);
    if (!informator) {
        informator = new CSqlUpdateInformator(nullptr);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            informator->moveToThread(app->thread());
            CSqlUpdateInformator* made = informator.data();
            QObject::connect(app, &QObject::destroyed, [made] { delete made; });
        }
    }
    return informator.data();
}

void CSqlUpdateInformator::setTableChanged(const QString& databaseName, const QString& tableName)
{
    emit tableChanged(databaseName, tableName);
}
