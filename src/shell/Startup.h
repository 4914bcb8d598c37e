#pragma once

#include "platform/SingleInstance.h"

#include <QString>

#include <memory>
#include <optional>

class CCollector;
class QApplication;

// The steps of the start, in the order in which main() takes them.

// What Qt and its web engine must be told before the application object exists.
void configureToolkit();

// The name, the font, the window icon and the wheel rule, once the application object exists.
void configureApplication(QApplication& application);

// Uploads the logs, without any message, when an earlier run has left a crash dump.
void sendLogsIfDumpsExist(CCollector* controller);

[[nodiscard]] bool settingsFileExists(const QString& folder);

// Says that the instance that runs on this machine, as the process `pid`, did not take a start's arguments. Only one
// that `stoppedAnswering` on its socket is worth ending: one that has none may be well, with unsaved work, and where
// `block` tells why it has none, ending it would not help.
void tellInstanceNotReached(qint64 pid, bool stoppedAnswering, const std::optional<ChannelBlock>& block = {});

// Asks a new user to accept the agreement before anything is written, then runs the main window until it closes.
// A refusal ends the program at once. The file of a second start that came meanwhile is opened once the window has
// opened its own.
[[nodiscard]] int runMainWindow(const QString& startFile, std::unique_ptr<SecondStartListener> secondStarts);
