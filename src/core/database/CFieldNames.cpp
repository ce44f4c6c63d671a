#include "CFieldNames.h"

#include <QSet>

QStringList CFieldNames::unique(const QStringList& names)
{
    QSet<QString> taken{rowIdName()};
    QStringList result;
    result.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        QString name = names.at(i);
        name.remove(QChar(0));
        if (name.isEmpty())
            name = QStringLiteral("field%1").arg(i + 1);
        QString candidate = name;
        for (int suffix = 1; taken.contains(candidate.toCaseFolded()); ++suffix)
            candidate = name + QLatin1Char('_') + QString::number(suffix);
        taken.insert(candidate.toCaseFolded());
        result.append(candidate);
    }
    return result;
}

QString CFieldNames::quote(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
