#pragma once

#include "settings/AppSettings.h"

#include <QTemporaryDir>

// Settings with their defaults, whose settings folder and backup folder are their own and go away with them.
class TestSettings : public CAppSettings
{
public:
    TestSettings();

private:
    QTemporaryDir m_folder;
};

// Puts a services file in place of the installed one while it lives, for this process and those it starts. The
// keys are those of services.ini, such as "maker/website"; the services that they leave out are not configured.
class TestServices
{
public:
    explicit TestServices(const QMap<QString, QString>& values);
    ~TestServices();

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

// Translates the interface by the given English texts while it lives.
class TestLanguage
{
public:
    explicit TestLanguage(const QMap<QString, QString>& translations);
    ~TestLanguage();
};
