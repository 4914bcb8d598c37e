#pragma once

#include "database/model/Filter.h"
#include "database/model/Record.h"
#include "database/model/Structure.h"

#include <QByteArray>
#include <QSize>

// The collection types that the program treats specially. Written to database files.
constexpr int kStampsDocType = 23;
constexpr int kBooksDocType = 100;

// Keys of sDocument::dbSettings that several layers read.
namespace DbSetting {
inline const QString kIgnoreDiaeresis = QStringLiteral("Ignore diaeresis");
inline const QString kSearchedString = QStringLiteral("searchedString");
inline const QString kReverseAuthorNames = QStringLiteral("rew_author_name");
inline const QString kLocalized = QStringLiteral("localized");
// The two questions before deleting, each switched off by the value `kSkipAsk`.
inline const QString kAskDeleteItem = QStringLiteral("askDeleteItemDB");
inline const QString kAskDeleteImage = QStringLiteral("askDeleteImage");
inline const QString kSkipAsk = QStringLiteral("skip_ask");
} // namespace DbSetting

// An author of a books collection.
struct sPerson {
    enum Gender : int { GenderUnknown = -1, Female = 0, Male = 1 };

    QString firstName;
    QString lastName;
    QString pseudonym;
    QString links;
    QString bio;
    QString additionalInfo;
    int born = 0; // packed dates
    int died = 0;
    int gender = GenderUnknown;
    QString note;
    sImageListValue photos;
    QString extra;
    QString country;
    bool mark = false; // not stored

    // "First Last" and "Last, First"; a name without one of its parts is the other part alone.
    QString firstNameFirst() const;
    QString lastNameFirst() const;
};

// How money and dates are shown.
struct sCurSettings {
    enum SymbolPosition : int { NoSymbol = 0, SymbolBefore = 1, SymbolAfter = 2 };
    enum NumberFormat : int { General = 0, TwoDecimals = 1 };

    int currencyPosition = NoSymbol;
    QString currencySymbol;
    int numberFormat = General;
    QString dateFormat = QStringLiteral("MM/dd/yyyy");
};

// The header and content of a collection. Every index in it comes from a file and may be out of range.
struct sDocument {
    // Parts of `gridSort`.
    static constexpr int kSortColumnMask = 0xFFFF;
    static constexpr int kSortDescending = 0x10000;

    int accessMode = 0; // 1 with a password
    QString password;   // enciphered
    QString cfuid;      // identifies the collection
    QString docName;
    int docType = 0;
    QImage icon; // a file with a null icon cannot be read
    QVector<sFieldDesc> docHeader;
    std::vector<std::unique_ptr<slinedata>> records; // none is null
    std::unique_ptr<slinedata> templateRecord;       // the defaults of new items; null only in a template holder
    QVector<sForm> forms;
    QVector<sFilter> filters;
    QVector<sPerson> persons; // ordered by "last,first", ignoring case
    int viewZoom = 0;
    QString curTempl;
    int gridSort = 0;
    int categoryFieldIndex = 0; // among the fields that the category panel offers
    sCurSettings curSettings;
    QString statVersion;
    QStringList statSettings;
    QStringList cardViewSettings;    // entry 0 the chosen card template ("-1" the default), entry 1 the zooms
    QList<QByteArray> cardTemplates; // each a whole layout file
    QMap<QString, QString> dbSettings;
    QStringList layoutStrings;
    quint32 currentLayout = 0;
    int nextId = 0;
    QString fileName;              // the base name, without folder and extension
    bool categoryFilterOn = false; // not stored
    bool editFromGrid = false;     // not stored
    quint8 imagesForPreview = 1;   // 1 to 3
    quint8 previewQuality = 2;     // 1 to 3
    int titleFieldIndex = 0;
    QSize maxImageSize;

    int fieldCount() const { return docHeader.size(); }
    int recordCount() const { return int(records.size()); }

    // Checked access: null, an empty key or FIELD_INVALID for an index out of range.
    const sFieldDesc* fieldAt(int idx) const { return idx >= 0 && idx < fieldCount() ? &docHeader[idx] : nullptr; }
    sFieldDesc* fieldAt(int idx) { return idx >= 0 && idx < fieldCount() ? &docHeader[idx] : nullptr; }
    slinedata* recordAt(int idx) { return idx >= 0 && idx < recordCount() ? records[idx].get() : nullptr; }
    const slinedata* recordAt(int idx) const { return idx >= 0 && idx < recordCount() ? records[idx].get() : nullptr; }
    QString fieldKey(int idx) const { return fieldAt(idx) ? docHeader[idx].key : QString(); }
    int fieldType(int idx) const { return fieldAt(idx) ? docHeader[idx].type : FIELD_INVALID; }

    bool isStampsCollection() const { return docType == kStampsDocType; }
    bool isBooksCollection() const { return docType == kBooksDocType; }

    // The option "Ignore diaeresis" is on.
    bool ignoresDiaeresis() const { return !dbSettings.value(DbSetting::kIgnoreDiaeresis).isEmpty(); }
    // ... and there is a search text, so comparisons use folded texts.
    bool isAccentBlindSearch() const
    {
        return ignoresDiaeresis() && !dbSettings.value(DbSetting::kSearchedString).isEmpty();
    }

    // Writes the header to the log.
    void dump() const;
};

// What the views keep about the open collection. Nothing of it is stored.
struct sViewState {
    // Values of `activeFilter`; saved filter n is FirstSavedFilter + n.
    enum Filter : int { NoFilter = 0, QuickSearch = 1, FirstSavedFilter = 2 };

    QImage smallIcon;
    QString docFolder; // ends in "/"
    bool modified = false;
    sFilter quickSearch;
    int activeFilter = NoFilter;
    int previousFilter = NoFilter;
    QVector<sGridColumn> gridColumns;
    int currentItem = -1; // the index of the record that the preview shows; -1 forces a redraw
};
