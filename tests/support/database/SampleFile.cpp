#include "support/database/SampleFile.h"

#include <QDataStream>
#include <QDateTime>
#include <QIcon>
#include <QMap>
#include <QPixmap>

namespace {

using StringMap = QMap<QString, QString>;

constexpr int kItemCount = 2;
constexpr int kFieldCount = 18;
constexpr const char* kKeys[kFieldCount] = {"price",  "quantity", "date",      "title", "notes",  "none",
                                            "images", "country",  "condition", "tags",  "rating", "icon",
                                            "code",   "authors",  "total",     "place", "time",   "future"};

QImage picture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

void writeHeader(QDataStream& out, int version, int docType)
{
    out << QString("Sample") << QString("uid") << 1 << QString("secret") << docType << kItemCount << picture();
    out << kFieldCount;
    if (version >= 520)
        out << QStringList{"stat"};
    if (version >= 521)
        out << QStringList{"0", "100[,]120"};
    if (version >= 528)
        out << QList<QByteArray>{"card", "", QByteArray()};
    if (version >= 529)
        out << StringMap{{"a", "1"}, {"b", ""}, {"c", QString()}};
    if (version >= 530)
        out << QStringList{"Mine&4|0|title|100&page.html"} << quint32(9);
    if (version >= 531)
        out << quint8(3);
    if (version >= 533)
        out << QString("1");
    if (version >= 535)
        out << QSize(4000, 3000) << true;
}

void writeField(QDataStream& out, int version, int index)
{
    const int type = index == kFieldCount - 1 ? 99 : index;
    out << type << QString("Caption") << QString(kKeys[index]) << QString("Second");
    out << QVector<QString>{"one", "two"} << index + 1 << 41 << 7;
    out << 11 << 12 << 13 << 14 << 21 << 22 << 23 << 24 << 90 << 1;
    if (version >= 514)
        out << 60 << 5;
    if (version >= 516)
        out << 257;
    if (version >= 518)
        out << 4 << QString("style");
    if (version >= 534)
        out << StringMap{{"PREVIEW_QUALITY", "3"}, {"SUBVERSION", "1"}, {"TITLE_FIELD_NAME", "77"}, {"x", "y"}};
    if (version >= 535)
        out << qint8(2);
}

void writePictureList(QDataStream& out, int version)
{
    out << 1 << 26;
    if (version >= 534)
        out << QString("front");
}

// Record 0 is the template.
void writeRecord(QDataStream& out, int version, int n)
{
    if (version >= 531) {
        const QDateTime times[] = {QDateTime(), QDateTime({2020, 2, 29}, {23, 59, 58, 7}, Qt::UTC),
                                   QDateTime({1999, 1, 2}, {3, 4}, Qt::LocalTime)};
        out << times[n] << quint64(0xF000000000000000 + n);
    }
    out << 12.5 << n << 0x07C60000 << QString("Café %1").arg(n) << (n == 1 ? QString("Noël\n😀") : QString());
    writePictureList(out, version);
    out << QString("UK") << QString("") << 3 << 1 << -1 << 500 << 4 << 9 << (qint64(1) << 40) << 12;
    out << QStringList{"Jane Austen", "Homer"};
    out << 12.5 * n << QString("stored") << QString("f_price * f_quantity") << 5 << QString("extra");
    out << 51.5 << -0.125 << 0x0E051E;
}

void writePersons(QDataStream& out, int version)
{
    out << 1;
    for (const char* text : {"Jane", "Austen", "A Lady", "links", "bio", "more"})
        out << QString(text);
    out << 0x06EF0C10 << 0x07190712 << 0 << QString("note") << QString("extra");
    if (version >= 532)
        out << QString("England");
    writePictureList(out, version);
}

void writeEnd(QDataStream& out, int version)
{
    if (version >= 512) {
        out << 1 << QString("Filter") << 1;
        out << 6 << 3 << 3 << 0 << QString("é") << 1;
        out << 4 << 5 << 1000 << 1 << QString("9") << 0;
    }
    if (version >= 513)
        out << 64 << QString("template");
    if (version >= 515)
        out << 1 << 2 << QString("€");
    if (version >= 519)
        out << QString("dd/MM/yyyy");
    if (version >= 516)
        out << 0x10003 << 2;
}

} // namespace

QByteArray SampleFile::bytes() const
{
    QByteArray result;
    QDataStream out(&result, QIODevice::WriteOnly);
    out.setVersion(12);
    out << magic << version;
    writeHeader(out, version, docType);
    for (int i = 0; i < kFieldCount; ++i)
        writeField(out, version, i);
    out << 2 << QString("Main") << QIcon(QPixmap::fromImage(picture())) << QString("Plain") << QIcon();
    out << kItemCount << kFieldCount;
    for (int n = 0; n <= kItemCount; ++n)
        writeRecord(out, version, n);
    if (docType == 100)
        writePersons(out, version);
    writeEnd(out, version);
    return result;
}
