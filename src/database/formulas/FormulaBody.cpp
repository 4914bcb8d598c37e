#include "database/formulas/FormulaBody.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Every place where a script might be cut costs a parse.
constexpr int kMaxScriptLength = 2000;

// Puts "return" before the expressions that give a script its value. It knows no grammar: it guesses where the code
// can be cut, and the parser judges the pieces. Each step gives an empty text for code that it cannot convert.
class ReturnInserter
{
public:
    explicit ReturnInserter(const SyntaxCheck& parses) : m_parses(parses) {}

    [[nodiscard]] QString statements(const QString& code) const
    {
        if (!m_parses(code))
            return {};
        // Only before a name or a literal: a bracket or an operator could continue the statement before it.
        static const QRegularExpression statementStart(R"([;}\n]\s*\K[\w$'"])");
        QList<int> cuts;
        for (auto matches = statementStart.globalMatch(code); matches.hasNext();)
            cuts.prepend(matches.next().capturedStart());
        const auto last = std::find_if(cuts.cbegin(), cuts.cend(),
                                       [&](int cut) { return m_parses(code.mid(cut)) && isWhole(code.left(cut)); });
        const int cut = last == cuts.cend() ? 0 : *last;
        const QString converted = statement(code.mid(cut).trimmed());
        return converted.isEmpty() ? converted : code.left(cut) + "\n;" + converted;
    }

private:
    // A piece that ends in a comment would parse, but takes in what follows it.
    [[nodiscard]] bool isWhole(const QString& code) const
    {
        return !code.section('\n', -1).contains(QLatin1String("//")) && m_parses(code);
    }

    [[nodiscard]] QString statement(const QString& code) const
    {
        static const QRegularExpression ifStart(R"(^if\s*\()");
        return code.contains(ifStart) ? ifStatement(code) : blockOrExpression(code);
    }

    [[nodiscard]] QString blockOrExpression(const QString& code) const
    {
        if (code.startsWith('{'))
            return code.endsWith('}') ? statements(code.mid(1, code.size() - 2)) : QString();
        if (code.contains('{')) // a block behind a comment would become an object
            return {};
        const QString expression = code.endsWith(';') ? code.chopped(1) : code;
        const QString bracketed = "(\n" + expression + "\n)";
        return m_parses(expression) && m_parses(bracketed) ? "return " + bracketed + ';' : QString();
    }

    [[nodiscard]] QString ifStatement(const QString& code) const
    {
        static const QRegularExpression bracket(R"((?<=\)))");
        static const QRegularExpression keyword(R"((?<![\w$])else(?![\w$]))",
                                                QRegularExpression::UseUnicodePropertiesOption);
        const int headEnd = firstCut(code, bracket, ";");
        const QString rest = code.mid(headEnd);
        const int elseAt = firstCut(rest, keyword);

        // An if statement as the first branch is not converted: the "else" would be its own.
        const QString first = blockOrExpression(rest.left(elseAt).trimmed());
        const QString second =
            elseAt == rest.size() ? "return;" : statement(rest.mid(elseAt + int(qstrlen("else"))).trimmed());
        if (first.isEmpty() || second.isEmpty())
            return {};
        return code.left(headEnd) + '{' + first + "} else {" + second + '}';
    }

    // The first match before which the code, with `completion` added, is whole; else the end of the code.
    [[nodiscard]] int firstCut(const QString& code, const QRegularExpression& place,
                               const QString& completion = {}) const
    {
        for (auto matches = place.globalMatch(code); matches.hasNext();) {
            if (const int cut = matches.next().capturedStart(); isWhole(code.left(cut) + completion))
                return cut;
        }
        return code.size();
    }

    const SyntaxCheck& m_parses;
};

} // namespace

QString functionBodyOf(const QString& script, const SyntaxCheck& parses)
{
    // These could mean something else inside a function.
    static const QRegularExpression needsGlobalScope(
        R"(\\u|\b(?:function|class|arguments|eval|delete|use strict|new\s*\.))");
    if (script.size() > kMaxScriptLength || script.contains(needsGlobalScope))
        return {};
    return ReturnInserter(parses).statements(script);
}
