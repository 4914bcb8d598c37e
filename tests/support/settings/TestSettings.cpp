#include "support/settings/TestSettings.h"

#include "settings/Services.h"
#include "settings/Translation.h"

#include <QSettings>
#include <QTemporaryFile>
#include <QTextStream>

TestSettings::TestSettings()
{
    localDataPath = m_folder.filePath("settings");
    backupFolder = m_folder.filePath("Backup/");
}

TestServices::TestServices(const QMap<QString, QString>& values) : m_previous(qgetenv("KZ_SERVICES"))
{
    QSettings file(m_folder.filePath("services.ini"), QSettings::IniFormat);
    for (auto value = values.begin(); value != values.end(); ++value)
        file.setValue(value.key(), value.value());
    file.sync();
    qputenv("KZ_SERVICES", QFile::encodeName(file.fileName()));
    reloadServices();
}

TestServices::~TestServices()
{
    qputenv("KZ_SERVICES", m_previous);
    reloadServices();
}

TestLanguage::TestLanguage(const QMap<QString, QString>& translations)
{
    QTemporaryFile file;
    if (!file.open())
        qFatal("Cannot write the test's language file");
    QTextStream stream(&file);
    stream.setCodec("UTF-16");
    stream.setGenerateByteOrderMark(true);
    for (auto pair = translations.begin(); pair != translations.end(); ++pair)
        stream << pair.key() << "##" << pair.value() << '\n';
    stream.flush();
    loadTranslation(file.fileName());
}

TestLanguage::~TestLanguage()
{
    loadTranslation({});
}
