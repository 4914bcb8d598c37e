#include "database/formulas/PreparedScript.h"

#include <QJSEngine>

#include <private/qv4engine_p.h>
#include <private/qv4script_p.h>

// What follows is QJSEngine::evaluate() cut in two: the parse, and the run.

PreparedScript::PreparedScript(QJSEngine& engine, const QString& code) : m_engine(engine)
{
    QV4::ExecutionEngine* v4 = engine.handle();
    QV4::Scope scope(v4);
    m_script = std::make_unique<QV4::Script>(v4->rootContext(), QV4::Compiler::ContextType::Global, code);
    m_script->parse();
    if (v4->hasException) {
        const QV4::ScopedValue error(scope, v4->catchException());
        m_syntaxError = QJSValue(v4, error->asReturnedValue());
        m_script.reset();
    }
}

PreparedScript::~PreparedScript() = default;

QJSValue PreparedScript::run()
{
    if (!m_script)
        return m_syntaxError;
    QV4::ExecutionEngine* v4 = m_engine.handle();
    QV4::Scope scope(v4);
    QV4::ScopedValue result(scope, m_script->run());
    if (v4->hasException)
        result = v4->catchException();
    if (v4->isInterrupted.loadAcquire())
        result = v4->newErrorObject(QStringLiteral("Interrupted"));
    return QJSValue(v4, result->asReturnedValue());
}
