#include "support/TestFiles.h"

#include <QDir>
#include <QTest>

void putFile(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush());
    QVERIFY(!modified.isValid() || file.setFileTime(modified, QFile::FileModificationTime));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
