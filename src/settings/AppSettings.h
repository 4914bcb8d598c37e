#pragma once

#include "settings/AppStyle.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <array>
#include <memory>

struct FileFailure;

class Camera;

// Written to the settings file: never renumber.
enum class UpdateCheckPeriod : qint32 { Never = 0, Daily = 1, Weekly = 2, Monthly = 3 };

// What happens to a file that is put into a database. Written to the settings file: never renumber.
enum class CopyFilesMode : quint8 { Ask = 0, Copy = 1, Shortcut = 2 };

// The application-wide settings, the program's folders and the application style. The members are read and written
// directly, on the GUI thread; a change reaches the settings file with the next saveSettings().
class CAppSettings : public QObject
{
    Q_OBJECT

public:
    // The value of windowWidth that stands for a maximised window.
    static constexpr int kMaximizedWidth = -5;
    static constexpr int kLayoutCount = 4;

    static constexpr QRect kDefaultWindow{10, 20, 1024, 650};
    static constexpr int kDefaultLayout = 3;
    static constexpr std::array<int, 4> kDefaultSplitterSizes{100, 600, 300, 300};
    static constexpr int kDefaultStartupMode = 2;
    static constexpr int kDefaultAutoSaveMinutes = 3;
    static constexpr double kDefaultMargin = 5.0;

    explicit CAppSettings(QObject* parent = nullptr);
    ~CAppSettings() override;

    // Reads the settings file and the chosen language. What is missing or damaged gets its default.
    void loadSettings();
    // Replaces the settings file in one step. A failure leaves the old file, and `failure`, when given, says why.
    [[nodiscard]] bool saveSettings(FileFailure* failure = nullptr);

    // The folder of the settings file, without a final slash.
    QString getSettingsFolder() const;
    QString getSettingsFile() const;
    // The default place of new databases, with a final slash. Whoever writes there creates it first.
    static QString getDocsFolder();

    // Ignores a folder, and a path that is listed already in whatever letter case.
    void addKnownDatabase(const QString& path, bool save);
    void removeKnownDatabase(const QString& path);
    // Adds the databases of a folder without saving.
    void scanFolderForDatabases(const QString& folder);

    // Both are empty while no server is configured.
    static QString getUpdateCheckUrl();
    static QString getInstallerUrl();

    // The cipher of the password stored in a database. Both replace the text. decryptText() returns false for a
    // wrong key, leaving the text empty, and for a text too short to be enciphered, leaving it as it is.
    static bool encryptText(QString& text, const QString& key);
    [[nodiscard]] static bool decryptText(QString& text, const QString& key);
    static void rc4Transform(QByteArray& buffer, const QByteArray& key);

    // The program's own folders, each with a final slash.
    QString dataFolder;
    QString templatesFolder;
    QString imagesFolder;
    // Shown for an item without a picture, and for a picture that is gone.
    [[nodiscard]] QString noImagePath() const { return imagesFolder + "noimage.png"; }

    // Owned, and never null.
    CAppStyle* const appstyle;
    // The factor for texts and for the sizes of controls: 1, 1.5 or 2.
    double textScale = 1.0;

    // One of languageNames, or empty. A change takes effect at the next start.
    QString language;
    QStringList languageNames;
    QStringList languageFiles;
    bool isEnglish() const { return language.isEmpty() || language == QLatin1String("English"); }

    // There was no settings file when it was loaded or saved.
    bool firstRun = true;
    bool installTemplatePreviews = true;
    int startupMode = kDefaultStartupMode;

    bool saveWindowGeometry = false;
    int windowX = kDefaultWindow.x();
    int windowY = kDefaultWindow.y();
    int windowWidth = kDefaultWindow.width();
    int windowHeight = kDefaultWindow.height();
    int layoutIndex = kDefaultLayout;
    // The two panes of the first splitter, then those of the second.
    std::array<int, 4> splitterSizes = kDefaultSplitterSizes;

    // Full paths with forward slashes.
    QStringList knownDatabases;
    bool hideDatabasePath = false;
    CopyFilesMode copyFilesMode = CopyFilesMode::Ask;

    // 0 switches either off.
    int autoSaveMinutes = kDefaultAutoSaveMinutes;
    int backupCount = 0;
    // After loading it has forward slashes and a final one. Set it with setBackupFolder.
    QString backupFolder;
    // Stores a folder as typed or read: with forward slashes and a final one, and the default for an empty text,
    // which would otherwise become the root of the file system.
    void setBackupFolder(const QString& folder);

    UpdateCheckPeriod updateCheckPeriod = UpdateCheckPeriod::Daily;
    QDateTime lastUpdateCheck;

    // Page margins in millimetres.
    double marginLeft = kDefaultMargin;
    double marginRight = kDefaultMargin;
    double marginTop = kDefaultMargin;
    double marginBottom = kDefaultMargin;

    // Small things that the interface remembers, such as the folder of the last file dialog.
    QMap<QString, QString> rememberedValues;

    // Secrets: never log them.
    QString dropboxToken;
    QString dropboxTokenSecret;

    // Fields of the file that nothing uses: they are written back as they were read.
    int reservedNumber = 0;
    QString reservedText;
    QStringList reservedStrings;
    QByteArray reservedBlob;
    QList<QByteArray> reservedBlobs;

    // Not saved: the camera, which stays open from one use to the next, and the screen of the main window.
    std::shared_ptr<Camera> cameraCapture;
    int screenNumber = -1;

    // Filled by the first getSettingsFolder(), unless it was set before.
    mutable QString localDataPath;

private:
    void loadLanguageList();
};
