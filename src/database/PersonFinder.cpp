#include "database/PersonFinder.h"

namespace {

// "Last, First" or "First Last".
sPerson personNamed(const QString& name)
{
    sPerson person;
    if (name.contains(',')) {
        person.lastName = name.section(',', 0, 0).simplified();
        person.firstName = name.section(',', 1, 1).simplified();
    } else {
        QStringList words = name.simplified().split(' ');
        person.lastName = words.takeLast();
        person.firstName = words.join(' ');
    }
    return person;
}

QString sortKeyOf(const sPerson& person)
{
    return QString(person.lastName + ',' + person.firstName).toCaseFolded();
}

} // namespace

PersonFinder::PersonFinder(QVector<sPerson>& persons) : m_persons(persons)
{
    for (const sPerson& person : std::as_const(persons))
        enter(person);
}

PersonFinder::~PersonFinder()
{
    if (m_added.empty())
        return;
    QVector<sPerson> merged;
    merged.reserve(m_persons.size() + int(m_added.size()));
    auto added = m_added.begin();
    for (sPerson& person : m_persons) {
        for (const QString key = sortKeyOf(person); added != m_added.end() && added->first < key; ++added)
            merged.append(std::move(added->second));
        merged.append(std::move(person));
    }
    for (; added != m_added.end(); ++added)
        merged.append(std::move(added->second));
    m_persons = std::move(merged);
}

QString PersonFinder::findOrAdd(const QString& name)
{
    const sPerson wanted = personNamed(name);
    const QString key = sortKeyOf(wanted);
    const auto byName = m_byName.constFind(wanted.firstNameFirst().simplified().toCaseFolded());
    const auto byKey = m_bySortKey.constFind(key);
    if (byName != m_byName.cend() && (byKey == m_bySortKey.cend() || byName->sortKey <= key))
        return byName->displayName;
    if (byKey != m_bySortKey.cend())
        return *byKey;

    enter(wanted);
    m_added.emplace(key, wanted);
    return name.contains(',') ? wanted.lastNameFirst() : wanted.firstNameFirst();
}

void PersonFinder::enter(const sPerson& person)
{
    const QString key = sortKeyOf(person);
    if (!m_bySortKey.contains(key))
        m_bySortKey.insert(key, person.lastNameFirst());
    for (const QString& name : {person.firstNameFirst(), person.pseudonym}) {
        const QString folded = name.toCaseFolded();
        if (const auto other = m_byName.constFind(folded); other == m_byName.cend() || key < other->sortKey)
            m_byName.insert(folded, {key, name});
    }
}
