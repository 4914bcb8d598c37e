// The settings file is read at every start: any bytes in it give settings that the program can start with, and that
// it saves and reads again as they are.

#include "fuzz/Fuzzer.h"
#include "settings/AppStyle.h"
#include "settings/SettingsFile.h"
#include "support/settings/TestSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// One object for the whole run, because making one takes long: each load starts from the defaults.
struct Fixture {
    Fixture()
    {
        settings.localDataPath = folder.path();
        defaults = encodeSettings(settings);
    }

    QTemporaryDir folder;
    TestSettings settings;
    QByteArray defaults;
};

Fixture& fixture()
{
    static Fixture* const made = new Fixture;
    return *made;
}

// A plain write, because the file must last only until the next read.
void writeSettingsFile(const QByteArray& bytes)
{
    QFile file(fixture().settings.getSettingsFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
}

bool hasRepeats(const QStringList& paths)
{
    for (int i = 1; i < paths.size(); ++i) {
        if (QStringList(paths.mid(0, i)).contains(paths[i], Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// What the rest of the program takes for granted once the settings are loaded.
const char* brokenPromise(const CAppSettings& s)
{
    constexpr int kLongestTimerMinutes = std::numeric_limits<int>::max() / 60000;
    if (s.layoutIndex < 0 || s.layoutIndex >= CAppSettings::kLayoutCount)
        return "a window layout that does not exist";
    if (s.autoSaveMinutes < 0 || s.autoSaveMinutes > kLongestTimerMinutes)
        return "an auto-save interval that no timer takes";
    if (!(s.textScale >= 0.5 && s.textScale <= 4))
        return "a text scale that cannot be shown";
    if (s.updateCheckPeriod < UpdateCheckPeriod::Never || s.updateCheckPeriod > UpdateCheckPeriod::Monthly)
        return "an update period that is not offered";
    if (s.copyFilesMode > CopyFilesMode::Shortcut)
        return "a way of adding files that is not offered";
    for (const double margin : {s.marginLeft, s.marginRight, s.marginTop, s.marginBottom}) {
        if (!std::isfinite(margin))
            return "a page margin that is not a number";
    }
    if (!s.backupFolder.endsWith('/') || s.backupFolder.contains('\\'))
        return "a backup folder without forward slashes and a final one";
    if (hasRepeats(s.knownDatabases) || !s.knownDatabases.filter(QLatin1String("\\")).isEmpty())
        return "known databases listed twice or with backslashes";
    if (s.appstyle->currentScheme != 0)
        return "a stored colour scheme applied";
    return nullptr;
}

QByteArray loadAndEncode(const QByteArray& file)
{
    CAppSettings& settings = fixture().settings;
    decodeSettings(fixture().defaults, settings);
    writeSettingsFile(file);
    settings.loadSettings();
    if (const char* broken = brokenPromise(settings))
        qFatal("The settings file gives %s", broken);
    return encodeSettings(settings);
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    TestSettings defaults;
    defaults.backupFolder = "/home/ann/Documents/Bravik CuratorixSuite Docs/Backup/";
    TestSettings used;
    used.language = "Deutsch";
    used.backupFolder = "C:\\Users\\Ann\\Backup";
    used.knownDatabases = QStringList{"/home/ann/Coins.kz/Coins.kz", "/home/ann/COINS.kz/Coins.kz", "C:\\Books.kz"};
    used.rememberedValues = {{"openImage", "/home/ann/Pictures/"}, {"#OPENWEB_CODE_7", "showing"}};
    used.textScale = 2.0;
    used.copyFilesMode = CopyFilesMode::Shortcut;
    used.reservedBlobs = {"one", "two"};
    used.windowWidth = CAppSettings::kMaximizedWidth;
    return {encodeSettings(defaults), encodeSettings(used)};
}

void fuzzOne(const QByteArray& input)
{
    const QByteArray saved = loadAndEncode(input);
    if (loadAndEncode(saved) != saved)
        qFatal("The settings read from a file are not those that were saved in it");
}
