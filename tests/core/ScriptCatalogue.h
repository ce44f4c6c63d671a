#pragma once

// The script catalogue's rows (src/core/catalogue: actions.tsv, events.tsv, properties.tsv) as
// the scripting tests read them.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

struct CatalogueRow
{
    int section = 0;
    int keyType = 0;
    int subType = 0;
    int subObject = 0;
    QString name;
    // Actions only: the argument types, the three condition arguments last.
    QStringList types;
    bool animated = false;

    QStringList ownTypes() const { return types.mid(0, qMax(0, types.size() - 3)); }
};

// Empty when the file cannot be read.
inline QList<CatalogueRow> readCatalogueRows(const char* file, bool actions)
{
    QList<CatalogueRow> rows;
    QFile tsv(QFINDTESTDATA(QStringLiteral("../../src/core/catalogue/") + QLatin1String(file)));
    if (!tsv.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!tsv.atEnd()) {
        const QString line = QString::fromUtf8(tsv.readLine()).remove(QLatin1Char('\n'));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        CatalogueRow row;
        row.section = cells.value(0).toInt();
        row.keyType = cells.value(1).toInt();
        row.subType = cells.value(2).toInt();
        row.subObject = cells.value(3).toInt();
        row.name = cells.value(4);
        if (actions) {
            row.animated = cells.value(7).split(QLatin1Char(',')).contains(QStringLiteral("withAnimation"));
            row.types = cells.value(8).split(QLatin1Char('|'));
        }
        rows.append(row);
    }
    return rows;
}

// Every message of the program from install() on, for the tests to read; the messages still go
// on to the handler before (debug messages only when `passDebug`).
struct MessageRecorder
{
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }
    static void install(bool passDebug)
    {
        passesDebug() = passDebug;
        previous() = qInstallMessageHandler(&MessageRecorder::record);
    }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static bool& passesDebug()
    {
        static bool pass = true;
        return pass;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        messages().append(message);
        if (previous() && (passesDebug() || type != QtDebugMsg))
            previous()(type, context, message);
    }
};
