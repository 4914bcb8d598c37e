#pragma once

#include "database/model/Document.h"

#include <QHash>

#include <map>

// Looks up any number of names among the persons, each at once. Those it does not find join the list, in its order,
// when the finder ends; nothing else may change the list until then.
class PersonFinder
{
public:
    explicit PersonFinder(QVector<sPerson>& persons);
    ~PersonFinder();
    Q_DISABLE_COPY_MOVE(PersonFinder)

    // The display name of the person that is written "Last, First" or "First Last".
    QString findOrAdd(const QString& name);

private:
    struct Match {
        QString sortKey; // of two persons that match, the earlier one counts
        QString displayName;
    };

    void enter(const sPerson& person);

    // All keys are case-folded.
    QVector<sPerson>& m_persons;
    QHash<QString, Match> m_byName; // and by pseudonym
    QHash<QString, QString> m_bySortKey;
    std::map<QString, sPerson> m_added;
};
