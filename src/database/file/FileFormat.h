#pragma once

#include <QDataStream>
#include <QString>

// Constants of the database file, which is a big-endian QDataStream.
namespace FileFormat {

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_4_6;

// Each is stored with its length before it and its zero byte. The old ones are read, never written.
constexpr char kMagic[] = "CuratorixSuiteFile->";
constexpr char kOldBooksMagic[] = "BooksCuratorixSuiteFile->";
constexpr char kOldStampsMagic[] = "StampsCuratorixSuiteFile->";

// The format versions, named for what each brought.
enum Version : int {
    Oldest = 256,
    SavedFilters = 512,
    ViewZoom = 513,
    PreviewPlaces = 514,
    Currency = 515,
    SortAndPreviewStyles = 516,
    FieldFlags = 518,
    DateFormat = 519,
    StatSettings = 520,
    CardViewSettings = 521,
    CardTemplates = 528,
    SettingsMap = 529,
    Layouts = 530,
    StampsAndPreviewCount = 531,
    PersonCountry = 532,
    StatVersion = 533,
    PropertiesAndImageNames = 534,
    ImageSizeAndAlignment = 535,
    Current = ImageSizeAndAlignment,
};

// Properties of the whole database, stored with every field.
inline const QString kSubVersionKey = QStringLiteral("SUBVERSION");
inline const QString kSubVersion = QStringLiteral("1");
inline const QString kPreviewQualityKey = QStringLiteral("PREVIEW_QUALITY");
inline const QString kTitleFieldKey = QStringLiteral("TITLE_FIELD_NAME");

// In place of the byte count of a null string or byte array.
constexpr quint32 kNullLength = 0xFFFFFFFF;

// The last byte of a date and time.
enum TimeSpec : qint8 { LocalTime = -1, Utc = 2, OffsetFromUtc = 3 };

} // namespace FileFormat
