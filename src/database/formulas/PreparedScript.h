#pragma once

#include <QJSValue>

#include <memory>

class QJSEngine;
namespace QV4 {
struct Script;
}

// A script that is parsed once and then run as often as wanted. Each run gives exactly what QJSEngine::evaluate()
// gives: the value of the last statement, with the script's variables and functions declared in the global scope.
// Qt has no public interface for running a script twice without parsing it again, so this is the one place that
// uses the script engine's private one.
class PreparedScript
{
public:
    PreparedScript(QJSEngine& engine, const QString& code);
    ~PreparedScript();
    Q_DISABLE_COPY_MOVE(PreparedScript)

    [[nodiscard]] QJSValue run();

private:
    QJSEngine& m_engine;
    std::unique_ptr<QV4::Script> m_script;
    QJSValue m_syntaxError; // what every run gives when the script does not parse
};
