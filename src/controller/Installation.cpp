#include "controller/Installation.h"

#include "support/DatabaseNames.h"

#include "settings/AppSettings.h"
#include "support/Files.h"
#include "views/preview/PreviewTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QOperatingSystemVersion>
#include <QSettings>

#include <algorithm>

namespace {

QString userFolder(const CAppSettings& settings)
{
    return settings.getSettingsFolder() + "/BravikKZ";
}

QStringList pageNames(const QString& folder)
{
    return QDir(folder).entryList({"*.html"}, QDir::Files);
}

} // namespace

void installSamples(CAppSettings& settings)
{
    if (!settings.firstRun)
        return;
    const QString documents = CAppSettings::getDocsFolder();
    copyFolderRecursively(settings.dataFolder + "samples", documents, false);
    settings.scanFolderForDatabases(documents);
    std::ignore = settings.saveSettings(); // logged; a first run without a settings file asks for the agreement
}

void installParsers(const CAppSettings& settings)
{
    const QString folder = userFolder(settings);
    const QStringList names{"/parser.prm", "/parser.prs", "/parser.prb"};
    if (!std::all_of(names.begin(), names.end(), [&](const QString& name) { return QFile::exists(folder + name); }))
        copyFolderRecursively(settings.templatesFolder + "parsers", folder, false);
}

void installTemplatePreviews(CAppSettings& settings)
{
    const QString source = shippedPreviewTemplateFolder(settings);
    const QString target = previewTemplateFolder(settings);
    const QStringList shipped = pageNames(source);
    const QStringList installed = pageNames(target);
    const bool complete =
        std::all_of(shipped.begin(), shipped.end(), [&](const QString& name) { return installed.contains(name); });
    if (complete && !settings.installTemplatePreviews)
        return;

    copyFolderRecursively(source, target, true);
    settings.installTemplatePreviews = false;
    std::ignore = settings.saveSettings(); // logged; the previews are then copied again at the next start
}

void registerFileAssociation()
{
    if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows)
        return;

    const QString type = "CuratorixSuite Files";
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    // A key that ends in "/." is the default value of a registry key. The endings are those that start the program.
    QVector<std::pair<QString, QString>> wanted;
    for (const DatabaseSuffix& row : kDatabaseSuffixes) {
        if (row.startsTheProgram)
            wanted.append({QLatin1String(row.suffix) + "/.", type});
    }
    wanted.append({type + "/.", type});
    wanted.append({type + "/shell/open/command/.", '"' + program + R"(" "%1")"});
    QSettings registry("HKEY_CLASSES_ROOT", QSettings::NativeFormat);
    for (const auto& [key, value] : wanted) {
        if (registry.value(key).toString() != value)
            registry.setValue(key, value);
    }
}
