#pragma once

#include <QString>
#include <QStringMatcher>

#include <array>

// Finds a text in any letter case, with exactly the results of a case-insensitive QStringMatcher, but with the
// folding of each code unit looked up in a table. Searching all fields of many items does little else.
class CaselessMatcher
{
public:
    CaselessMatcher() = default;
    explicit CaselessMatcher(const QString& pattern);

    [[nodiscard]] bool isIn(QStringView text) const;

private:
    static constexpr int kSkipSlots = 256;

    QString m_folded;             // empty when the pattern holds a surrogate; the Qt matcher runs then
    QStringMatcher m_unicodeCase; // folds whole characters
    std::array<int, kSkipSlots> m_skip{};
};
