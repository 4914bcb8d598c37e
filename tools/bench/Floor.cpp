#include "bench/Floor.h"

#include "bench/Bench.h"
#include "database/file/FileFormat.h"

#include <QFile>

namespace {

using namespace FileFormat;
using StringMap = QMap<QString, QString>;

class BarePass
{
public:
    explicit BarePass(QIODevice& device) : m_in(&device) { m_in.setVersion(kStreamVersion); }

    void run(const sDocument& doc)
    {
        readHeader();
        for (int i = 0; i < doc.fieldCount(); ++i)
            readField();
        readList<QString, QIcon>();
        read<int, int>();
        for (int i = 0; i <= doc.recordCount(); ++i) { // the template record comes first
            readSince<QDateTime, quint64>(StampsAndPreviewCount);
            for (const sFieldDesc& field : doc.docHeader)
                readValue(field.type);
        }
    }

private:
    template <typename Value>
    Value readOne()
    {
        Value value{};
        m_in >> value;
        if constexpr (std::is_same_v<Value, QString>)
            m_strings.push_back(value);
        return value;
    }

    template <typename... Values>
    void read()
    {
        (readOne<Values>(), ...);
    }

    template <typename... Values>
    void readSince(Version version)
    {
        if (m_version >= version)
            read<Values...>();
    }

    template <typename... Values>
    void readList()
    {
        for (int count = readOne<int>(); count > 0; --count)
            read<Values...>();
    }

    void readHeader()
    {
        read<QByteArray>(); // the magic
        m_version = readOne<int>();
        read<QString, QString, int, QString, int, int, QImage, int>();
        readSince<QStringList>(StatSettings);
        readSince<QStringList>(CardViewSettings);
        readSince<QList<QByteArray>>(CardTemplates);
        readSince<StringMap>(SettingsMap);
        readSince<QStringList, quint32>(Layouts);
        readSince<quint8>(StampsAndPreviewCount);
        readSince<QString>(StatVersion);
        readSince<QSize, bool>(ImageSizeAndAlignment);
    }

    void readField()
    {
        constexpr int kPlacementWords = 13;
        read<int, QString, QString, QString, QStringList>();
        m_in.skipRawData(kPlacementWords * sizeof(qint32));
        readSince<int, int>(PreviewPlaces);
        readSince<int>(SortAndPreviewStyles);
        readSince<int, QString>(FieldFlags);
        readSince<StringMap>(PropertiesAndImageNames);
        readSince<qint8>(ImageSizeAndAlignment);
    }

    void readValue(int type)
    {
        if (sTextualValue::holds(type))
            read<QString>();
        else if (type == FIELD_ICON)
            read<int, qint64>();
        else if (sIntegerValue::holds(type))
            read<int>();
        else if (type == FIELD_NUMBER)
            read<double>();
        else if (type == FIELD_IMAGE_LIST && m_version >= PropertiesAndImageNames)
            readList<int, QString>();
        else if (type == FIELD_IMAGE_LIST || type == FIELD_TAGS)
            readList<int>();
        else if (type == FIELD_AUTHORS)
            readList<QString>();
        else if (type == FIELD_FORMULA)
            read<double, QString, QString, int, QString>();
        else if (type == FIELD_LOCATION)
            read<double, double>();
    }

    QDataStream m_in;
    int m_version = 0;
    std::vector<QString> m_strings;
};

} // namespace

double measureFloor(const QString& path, const sDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    BarePass pass(file);
    return Bench::secondsOf([&] { pass.run(doc); });
}
