#pragma once

#include <QAbstractButton>
#include <QAction>

#include <functional>

class CCollector;

// A row of a wiring table: a button or menu entry, and what the controller does when it is used.
//
//     bindCommands({
//         {leftSaveButton, &CCollector::OnSaveDoc},
//         {leftOpenButton, [this] { OnOpenDoc(); }},
//     });
//
// A command with parameters needs the lambda, so the `checked` argument of a signal can never end up in one.
struct Command {
    template <typename Control, typename Result>
    Command(Control* control, Result (CCollector::*command)())
        : Command(control, Handler([command](CCollector* collector) { (collector->*command)(); }))
    {
    }
    template <typename Control>
    Command(Control* control, std::function<void()> command)
        : Command(control, Handler([command = std::move(command)](CCollector*) { command(); }))
    {
    }

    using Handler = std::function<void(CCollector*)>;

    QAbstractButton* button = nullptr; // one of these two is set
    QAction* action = nullptr;
    Handler run;

private:
    Command(QAbstractButton* control, Handler handler) : button(control), run(std::move(handler)) {}
    Command(QAction* control, Handler handler) : action(control), run(std::move(handler)) {}
};
