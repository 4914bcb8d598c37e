#pragma once

#include <QByteArray>
#include <QString>

class CAppSettings;

// The format of kzset.cfg.

[[nodiscard]] QByteArray encodeSettings(const CAppSettings& settings);

// Takes over what the bytes hold. Those of another format change nothing, and damage leads to defaults.
void decodeSettings(const QByteArray& bytes, CAppSettings& settings);

// Where backups go until the user chooses a folder.
[[nodiscard]] QString defaultBackupFolder();
