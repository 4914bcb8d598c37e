#include "support/web/ParserBytes.h"

#include <QDataStream>

QByteArray parserBytes(const QString& version, const QString& format, quint32 fileVersion)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << quint32(0x00707273) << fileVersion << version << format << quint32(1) << QString("shop")
        << QStringList{"a", "b"};
    return bytes;
}
