#pragma once

#include "database/CollectionGuard.h"
#include "database/backups/BackupCopy.h"
#include "database/file/DBFileInfo.h"
#include "database/model/Document.h"
#include "database/model/Layout.h"

#include <QHash>
#include <QLocale>

#include <functional>
#include <memory>
#include <optional>

class CAppSettings;
class CProgressDialog;
class CStorage;
struct FileFailure;
class FormulaEngine;
class QDataStream;
class QFile;

// One collection database in memory. The rest of the program reads and changes `doc` and `viewState` in place and
// marks every change in `viewState.modified`. For the GUI thread only, but for `readFileHeader`.
class CDataFile
{
public:
    using FIELD_TYPE = ::FIELD_TYPE;
    using FILTERS_OP = ::FILTERS_OP;
    using layoutFieldType = ::layoutFieldType;
    using layoutType = ::layoutType;
    using sAuthorsValue = ::sAuthorsValue;
    using sCategoryValue = ::sCategoryValue;
    using sCurSettings = ::sCurSettings;
    using sDateValue = ::sDateValue;
    using sDocument = ::sDocument;
    using sFieldDesc = ::sFieldDesc;
    using sFieldValue = ::sFieldValue;
    using sFilter = ::sFilter;
    using sFixedCategoryValue = ::sFixedCategoryValue;
    using sForm = ::sForm;
    using sFormulaElement = ::sFormulaElement;
    using sFormulaValue = ::sFormulaValue;
    using sGridColumn = ::sGridColumn;
    using sIconValue = ::sIconValue;
    using sImageEntry = ::sImageEntry;
    using sImageListValue = ::sImageListValue;
    using sIntegerValue = ::sIntegerValue;
    using slinedata = ::slinedata;
    using sLocationValue = ::sLocationValue;
    using sNumberValue = ::sNumberValue;
    using sPerson = ::sPerson;
    using sRatingValue = ::sRatingValue;
    using sStringValue = ::sStringValue;
    using sTagsValue = ::sTagsValue;
    using sTextValue = ::sTextValue;
    using sTimeValue = ::sTimeValue;
    using sType12Value = ::sType12Value;
    using sViewState = ::sViewState;

    enum LOAD_RESULT : int { LOAD_OK = 0, LOAD_ERROR = -1, LOAD_NEWER_VERSION = -1000 };
    enum RESTORE_RESULT : int { RESTORE_OK = 0, RESTORE_FAILED = -1, RESTORE_AMBIGUOUS = 1, RESTORE_CANCELLED = 2 };

    // Store and settings must outlive the object. The first database made with a store is the one whose image
    // counter the store keeps. A template holder keeps neither, and `load` fills it with a file's header only.
    CDataFile(CStorage* storage, CAppSettings* appSettings, bool templateHolder = false);
    ~CDataFile();
    Q_DISABLE_COPY_MOVE(CDataFile)

    bool hideEmptyFields = false; // in the item preview
    QList<layoutType> layoutList; // `doc.layoutStrings`, parsed
    sDocument doc;
    sViewState viewState;
    QImage noImage; // shown for an item without a picture
    CStorage* m_pStorage = nullptr;
    CAppSettings* settings = nullptr;
    bool autoSavePending = false;   // an auto-save fell due while auto-save was suspended
    bool recalcAllFormulas = false; // a field's default formula changed, so every item must be recalculated
    // Whether the open file is read-only here, because another program has it open or it cannot be written; then
    // nothing is written into the database's folder either (see database/ReadOnly.h). Whoever opens the file opens it.
    CollectionGuard guard;
    const bool templateOnly;

    // The document
    // Closes the document. Name, identifier, type, icon, date format and the picture options keep their values.
    void clear();
    bool isNoDocument() const;
    bool isEmpty() const { return doc.records.empty(); }
    // The file last loaded had an older format.
    bool needsUpgrade() const { return needsUpgradeFlag; }
    // The file's name with its extension, its folder without a trailing "/", and both joined.
    QString getCFileName() const { return cFileName; }
    QString getCFilePath() const { return cFilePath; }
    QString databasePath() const { return cFilePath + '/' + cFileName; }
    void setCFileName(const QString& name) { cFileName = name; }
    void setCFilePath(const QString& folder) { cFilePath = folder; }
    // Rebuilds `viewState.smallIcon` and `viewState.gridColumns`.
    void rebuildIconFieldList();
    // The display name of the person, who is added to `doc.persons` when unknown.
    QString findOrAddPerson(const QString& name);

    // Look-ups: the first match, or -1
    int fieldIndexByKey(const QString& key) const { return indexOfKeyIn(doc.docHeader, key); }
    static int indexOfKeyIn(const QVector<sFieldDesc>& fields, const QString& key);
    int fieldIndexByType(int type) const;
    int recordIndexById(int id) const;
    // Untranslated; "-" for a type without a name.
    static QString fieldTypeName(int type);

    // Values and records
    static FieldValuePtr createValue(int type, const QString& key) { return createFieldValue(type, key); }
    // Deletes the value if it has the type and (when given) the key.
    static bool deleteValue(FieldValuePtr& value, int type, const QString& key = {});
    static void freeRecordValues(slinedata* record) { record->clearSlots(); }
    // Appends a default value per field, and gives the record the next id and the current time.
    void initRecord(slinedata* record);
    // The same with the values of the template record; every Image List gets the readable files of `picturePaths`.
    // A picture that cannot be stored is left out, and the first such failure, with its cause, goes to `failure`.
    void initRecordFromTemplate(slinedata* record, const QStringList& picturePaths, QString* failure = nullptr);
    // Copies all values into a record made by `initRecord`; pictures of Image Lists become new files.
    void copyRecordValues(const slinedata* source, slinedata* target, CProgressDialog* progress = nullptr);
    // Makes the record the last item.
    slinedata* appendRecord(std::unique_ptr<slinedata> record);
    // Gives every item without a static id one that no other item has.
    void assignStaticIds();
    // Deletes the items at these indexes, and their thumbnails in memory.
    void removeRecords(const QList<int>& indexes);

    // Picture files
    // Hands the document's picture size, preview options and title field to the image store.
    void applyPictureOptions();
    // The full paths of the stored pictures that nothing refers to.
    QStringList listUnusedImageFiles() const;
    // What Trash deletes: those of them that the saved file does not need either, since the user may yet discard the
    // unsaved changes, that are the collection's own by the rule of what lies outside it, and that no other database
    // beside it, taking the same picture folder, names. While such a database cannot be read, nothing is.
    struct Trash {
        QStringList files;
        int kept = 0;           // pictures left for the other databases
        QStringList keptFor;    // the databases that name them, by file name
        QStringList unreadable; // the databases that could not be read, by file name
    };
    Trash listTrash() const;
    // The numbers of the stored pictures that something refers to and whose files are not in the images folder.
    QSet<int> missingPictures() const;
    static void removeFiles(const QStringList& paths);
    // Deletes the cached thumbnails of pictures that no item uses.
    void sweepThumbnailCache() const;

    // The file. `folder` ends in "/", `file` is the database's file name.
    // Replaces the document. A file refused for its magic or a newer version changes nothing; one found damaged later
    // leaves no document open. With `check` only the head is read and compared, and nothing changes.
    [[nodiscard]] LOAD_RESULT load(QDataStream& in, const QString& folder, const QString& file,
                                   CProgressDialog* progress = nullptr, bool check = false);
    // Write errors show in the stream's status, which the caller must test. No picture file is ever deleted.
    void save(QDataStream& out, const QString& folder, const QString& file, bool asTemplate = false,
              bool skipThumbnailSweep = false);
    // The same two for a path. `saveFile` replaces the file in one step or not at all. `failure`, when given, says why
    // the file could not be opened.
    [[nodiscard]] LOAD_RESULT loadFile(const QString& path, CProgressDialog* progress = nullptr,
                                       FileFailure* failure = nullptr);
    // Opens a database file to read it, by its real name, so that a link that the user made to it serves. A FIFO,
    // device or folder there is refused, never waited on.
    [[nodiscard]] static bool openToRead(const QString& path, QFile& file, FileFailure* failure = nullptr);
    [[nodiscard]] bool saveFile(const QString& path, FileFailure* failure = nullptr);
    // Reads the head of the file at `path`, or of `bytes` when given. Safe on any thread.
    static bool readFileHeader(const QString& path, sDBFileInfo* info, const QString& fallbackIconPath = {},
                               const QByteArray* bytes = nullptr);
    // Reads all of the file, since the head alone does not show that it was cut short. Keeps nothing.
    [[nodiscard]] static bool readsWhole(const QString& path, CAppSettings* settings);

    // Preview layouts
    // False, with `out` empty, when one of the layout strings is malformed.
    static bool parseLayoutString(const CDataFile* df, QList<layoutType>* out);
    static void layoutToString(CDataFile* df, const QList<layoutType>& layouts);
    // Appends the default layout when it is missing, then repairs all layouts.
    void ensureDefaultLayout();
    // Replaces all layout strings by the default layout.
    void addDefaultLayout();
    // Gives every layout an entry for each field and no others, and converts entries of the old packed form.
    void syncLayoutsWithFields(bool force);
    // Parses the layout strings into `layoutList`, falling back to the default layout when they are malformed.
    void reloadLayouts();

    // Values as text
    // The text that views, reports, exports and searches use for a field of a record. With `search`, a Text value
    // comes folded during an accent-blind search.
    QString getFieldValueText(const slinedata* ld, int idx, bool currency = false, bool search = false) const;
    // The number in a text of any national form, such as "1'234.50 CHF"; 0 when there is none.
    static double extractNumber(const QString& text, const QLocale& locale = QLocale::system());
    // Of the web parsers that fit this kind of collection.
    QString parserFileExtension() const;

    // Filters
    // Whether the record passes the category selection and the active filter.
    bool isInSelectedCategories(const slinedata* record) const;
    // The fields whose values that answer depends on, in no particular order.
    QVector<int> fieldsOfSelection() const;
    // The indexes of the records that pass, in collection order. Worked out once while a SelectionPass is open.
    QVector<int> selectedRecordIndexes() const;
    bool matchFilter(const slinedata* record, const QVector<sFormulaElement>* conditions) const;
    bool matchCondition(const sFormulaElement* condition, const slinedata* record) const;

    // Formulas. `id` is what a script sees as item_id.
    // A String field of the script that holds no number makes the result a text, and the number returned 0.
    double calcFormula(const slinedata* record, const QString& script, int size, bool& isError, int id,
                       QString* stringResultValue = nullptr);
    void recalcFormulas(slinedata* record, int id);
    void recalcAllRecords();
    void recalcFormulaField(slinedata* record, int fieldIndex, int id);
    // Fills a Number, Integer or Rating field of all items. An item for which the formula gives no number is left out.
    void calcFormulaField(const QString& formula, const QString& nameField);

    // HTML. The first three always return HTML: plain text is escaped, once. Pass Qt::RichText for what is HTML
    // already, such as the filtered value of a Text field; its tags and entities are never marked.
    // Marks every hit of `selWord`. An accent-blind search looks for it in `textNoModified`, the text's search copy.
    static QString addSelectBackground(const CDataFile* df, const QString& text, const QString& textNoModified,
                                       const QString& selWord, const QString& hexFormatColor,
                                       Qt::TextFormat format = Qt::PlainText);
    // The same with the word of the quick search. While that is off, nothing is marked and no markup converted.
    static QString highlightSearchedText(const QString& foldedText, const CDataFile* df, const QString& text,
                                         const QString& color, Qt::TextFormat format = Qt::PlainText);
    static QString highlightSearchedText(const CDataFile* df, const QString& text, const QString& color,
                                         Qt::TextFormat format = Qt::PlainText);
    static constexpr char kSearchHitColor[] = "#F6CA29";
    // Wraps ready HTML. `alignment` is one of Qt::AlignLeft, Qt::AlignHCenter and Qt::AlignRight. A full page takes
    // the size and family of its font from the document that shows it.
    static QString genStyledHTML(const QString& html, const QFont& font, const QColor& color, int alignment,
                                 bool fullPage);

    // Backup copies and the password. Each that makes a copy gives the copy's folder to `writtenTo`, if given.
    // The rotating copies in the backup folder of the settings, one a day; it shows its own error messages, naming the
    // cause.
    bool isBackupDue();
    [[nodiscard]] bool createBackup(QString* writtenTo = nullptr);
    // A time-stamped copy of the open database, or of any database file, which shows no message: the command tells
    // the outcome (showBackupProblem). A copy of the items whose pictures could not be copied is kept, and counts as
    // written.
    [[nodiscard]] BackupOutcome createBackupIn(const QString& folder, QString* writtenTo = nullptr);
    [[nodiscard]] BackupOutcome createBackupOfFile(const QString& file, const QString& folder,
                                                   QString* writtenTo = nullptr);
    // Puts a backup in the place of the known database with its identifier, or asks for a folder when there is none
    // (cancelling that gives RESTORE_CANCELLED). Changes nothing unless it succeeds, and shows no error.
    // `restoredPath` receives the database that was written. `mayReplace`, when given, is asked first about the
    // database that the backup would replace; false gives RESTORE_CANCELLED. The lock that it hands back is held until
    // the restore ends. `failure` says why a restore failed. A collection that is replaced is first backed up whole,
    // with its pictures, into the backup folder of the settings, so that it can be restored in its turn:
    // `replacedKeptIn` receives that backup's folder. Where it cannot be, nothing is restored. A restore that fails
    // having replaced nothing removes that backup; one that stopped midway keeps it and gives its folder too.
    using RestoreCheck = std::function<bool(const QString& target, std::unique_ptr<CollectionLock>& held)>;
    RESTORE_RESULT restoreBackupTo(const QString& backupFile, QString* restoredPath = nullptr,
                                   const RestoreCheck& mayReplace = {}, FileFailure* failure = nullptr,
                                   QString* replacedKeptIn = nullptr);
    void setPassword(const QString& password);
    // An empty `stored` stands for the password of the open database.
    bool checkPassword(const QString& typed, const QString& stored = {}) const;

private:
    // The first and the last step of a load.
    void closeDocument();
    void openDocument(const QString& folder, const QString& file, CProgressDialog* progress);
    // Points the document and the image store at a database file.
    void attachFolders(const QString& folder, const QString& file);

    FormulaEngine& formulas();

    std::shared_ptr<FormulaEngine> formulaEngine; // made on first use
    bool needsUpgradeFlag = false;
    QString cFileName;
    QString cFilePath;
    mutable QHash<int, int> m_indexById; // only a hint: `doc.records` changes without notice

    friend class SelectionPass;
    mutable int m_openSelectionPasses = 0;
    mutable std::optional<QVector<int>> m_selectedIndexes; // kept while a pass is open

    friend class FormulaPass;
    int m_openFormulaPasses = 0;
};

// Runs formulas over many items: a script that had to be interrupted for one of them gives the others its error at
// once, instead of making each wait for the time limit. Without a pass every evaluation runs the script. Passes may
// nest.
class FormulaPass
{
public:
    explicit FormulaPass(CDataFile& data);
    ~FormulaPass();
    FormulaPass(const FormulaPass&) = delete;
    FormulaPass& operator=(const FormulaPass&) = delete;

private:
    CDataFile& m_data;
};

// Lets the views that one refresh refills test the filters once for all of them. While it is open the items, the
// category selection and the active filter must not change. Passes may nest.
class SelectionPass
{
public:
    explicit SelectionPass(const CDataFile& data) : m_data(data) { ++m_data.m_openSelectionPasses; }
    ~SelectionPass()
    {
        if (--m_data.m_openSelectionPasses == 0)
            m_data.m_selectedIndexes.reset();
    }
    SelectionPass(const SelectionPass&) = delete;
    SelectionPass& operator=(const SelectionPass&) = delete;

private:
    const CDataFile& m_data;
};
