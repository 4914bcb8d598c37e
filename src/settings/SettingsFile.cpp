#include "settings/SettingsFile.h"

#include "settings/AppSettings.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr char kMagic[] = "KZSET";
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_4_6;

// The fields that every file has, in file order. Reading and writing both go through these two lists.
template <typename Settings, typename Visit>
void visitFixedFields(Settings& s, Visit visit)
{
    QString unused;
    // Written but never applied: each database has a colour scheme of its own.
    qint32 scheme = s.appstyle->currentScheme;
    visit(unused, s.backupFolder, s.language, scheme);
    visit(s.saveWindowGeometry, s.windowX, s.windowY, s.windowWidth, s.windowHeight);
    visit(s.autoSaveMinutes, s.backupCount, s.layoutIndex);
    for (auto& size : s.splitterSizes)
        visit(size);
    visit(s.startupMode, s.knownDatabases, s.lastUpdateCheck);
}

// The file of an older version ends before any one of these. New fields go last.
template <typename Settings, typename Visit>
void visitLaterFields(Settings& s, Visit visit)
{
    qint32 unused = 0;
    visit(s.updateCheckPeriod, s.reservedStrings, s.reservedBlobs, s.reservedBlob, s.rememberedValues);
    visit(s.hideDatabasePath, s.dropboxToken, s.dropboxTokenSecret, s.textScale, s.copyFilesMode);
    visit(s.marginLeft, s.marginRight, s.marginTop, s.marginBottom);
    visit(s.reservedText, s.reservedNumber, unused, s.installTemplatePreviews);
}

template <typename T>
void readValue(QDataStream& in, T& value)
{
    in >> value;
}

// Qt's own operator reserves memory for whatever count a damaged file states.
template <typename T>
void readValue(QDataStream& in, QList<T>& list)
{
    quint32 count = 0;
    in >> count;
    for (; count > 0 && in.status() == QDataStream::Ok; --count) {
        T element;
        in >> element;
        list.append(element);
    }
}

void readValue(QDataStream& in, QStringList& list)
{
    readValue<QString>(in, list);
}

// A field that cannot be read keeps its value, and so do all after it.
template <typename T>
void readField(QDataStream& in, T& field)
{
    if (in.status() != QDataStream::Ok)
        return;
    T value{};
    readValue(in, value);
    if (in.status() == QDataStream::Ok)
        field = value;
}

void resetAfterDamage(CAppSettings& s)
{
    s.backupCount = 0;
    s.backupFolder = defaultBackupFolder();
    s.language.clear();
    s.saveWindowGeometry = false;
    CAppSettings::kDefaultWindow.getRect(&s.windowX, &s.windowY, &s.windowWidth, &s.windowHeight);
    s.autoSaveMinutes = CAppSettings::kDefaultAutoSaveMinutes;
    s.layoutIndex = CAppSettings::kDefaultLayout;
    s.splitterSizes = CAppSettings::kDefaultSplitterSizes;
    s.startupMode = 0;
    s.updateCheckPeriod = UpdateCheckPeriod::Daily;
    s.reservedStrings.clear();
    s.reservedBlobs.clear();
    s.reservedBlob.clear();
}

// Written so that a value that is not a number fails too.
template <typename T>
void keepWithin(T& value, T lowest, T highest, T fallback)
{
    if (!(value >= lowest && value <= highest))
        value = fallback;
}

void replaceImpossibleGeometry(CAppSettings& s)
{
    const auto isImpossible = [](int pixels) {
        constexpr int kBeyondAnyDesktop = 100000;
        return pixels < -kBeyondAnyDesktop || pixels > kBeyondAnyDesktop;
    };
    const std::array window{s.windowX, s.windowY, s.windowWidth, s.windowHeight};
    if (std::any_of(window.begin(), window.end(), isImpossible))
        CAppSettings::kDefaultWindow.getRect(&s.windowX, &s.windowY, &s.windowWidth, &s.windowHeight);
    if (std::any_of(s.splitterSizes.begin(), s.splitterSizes.end(), isImpossible))
        s.splitterSizes = CAppSettings::kDefaultSplitterSizes;
}

// A mangled file can read without an error. Its numbers would end up as indexes, counts, timer intervals and sizes.
void replaceImpossibleValues(CAppSettings& s)
{
    constexpr int kLongestTimerMinutes = std::numeric_limits<int>::max() / 60000;
    constexpr double kSmallestScale = 0.5;
    constexpr double kLargestScale = 4.0;
    constexpr int kMostBackups = 1000;
    constexpr int kMostBackupsOffered = 10;

    keepWithin(s.layoutIndex, 0, CAppSettings::kLayoutCount - 1, CAppSettings::kDefaultLayout);
    keepWithin(s.autoSaveMinutes, 0, kLongestTimerMinutes, CAppSettings::kDefaultAutoSaveMinutes);
    // Not the default, which would switch backups off without a word.
    if (s.backupCount > kMostBackups)
        s.backupCount = kMostBackupsOffered;
    keepWithin(s.textScale, kSmallestScale, kLargestScale, 1.0);
    keepWithin(s.updateCheckPeriod, UpdateCheckPeriod::Never, UpdateCheckPeriod::Monthly, UpdateCheckPeriod::Daily);
    keepWithin(s.copyFilesMode, CopyFilesMode::Ask, CopyFilesMode::Shortcut, CopyFilesMode::Ask);
    for (double* margin : {&s.marginLeft, &s.marginRight, &s.marginTop, &s.marginBottom}) {
        if (!std::isfinite(*margin))
            *margin = CAppSettings::kDefaultMargin;
    }
    replaceImpossibleGeometry(s);
}

} // namespace

QByteArray encodeSettings(const CAppSettings& settings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    const auto write = [&out](const auto&... fields) { (out << ... << fields); };

    write(QString(kMagic));
    visitFixedFields(settings, write);
    visitLaterFields(settings, write);
    return bytes;
}

void decodeSettings(const QByteArray& bytes, CAppSettings& settings)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    const auto read = [&in](auto&... fields) { (readField(in, fields), ...); };

    QString magic;
    read(magic);
    if (magic != kMagic)
        return;

    visitFixedFields(settings, read);
    if (in.status() == QDataStream::Ok)
        visitLaterFields(settings, read);
    else
        resetAfterDamage(settings);
    replaceImpossibleValues(settings);
}

QString defaultBackupFolder()
{
    return CAppSettings::getDocsFolder() + "Backup/";
}
