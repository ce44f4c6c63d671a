#include "CFieldNames.h"

#include <QHash>
#include <QSet>

QStringList CFieldNames::unique(const QStringList& names)
{
    QSet<QString> taken{rowIdName()};
    // The last suffix each name took: the suffixes below it are taken for good, so a header of
    // many equal names is not searched from "_1" again for every one of them.
    QHash<QString, int> lastSuffix;
    QStringList result;
    result.reserve(names.size());
    taken.reserve(names.size() + 1);
    for (int i = 0; i < names.size(); ++i) {
        QString name = names.at(i);
        name.remove(QChar(0));
        if (name.isEmpty())
            name = QStringLiteral("field%1").arg(i + 1);
        QString candidate = name;
        const QString folded = name.toCaseFolded();
        // One look-up: the set does not grow when the name is taken.
        const int before = taken.size();
        taken.insert(folded);
        if (taken.size() == before) {
            int& suffix = lastSuffix[folded];
            for (const int count = taken.size(); taken.size() == count;) {
                candidate = name + QLatin1Char('_') + QString::number(++suffix);
                taken.insert(candidate.toCaseFolded());
            }
        }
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
