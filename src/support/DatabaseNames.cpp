#include "support/DatabaseNames.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

bool isDatabaseFileName(const QString& name, DatabaseRoad road)
{
    return std::any_of(std::begin(kDatabaseSuffixes), std::end(kDatabaseSuffixes), [&](const DatabaseSuffix& ending) {
        return (road == DatabaseRoad::Any || ending.startsTheProgram) && name.size() > int(qstrlen(ending.suffix)) &&
               name.endsWith(QLatin1String(ending.suffix));
    });
}

QString databaseFilePatterns()
{
    QStringList patterns;
    for (const DatabaseSuffix& ending : kDatabaseSuffixes)
        patterns.append('*' + QLatin1String(ending.suffix));
    return patterns.join(' ');
}
