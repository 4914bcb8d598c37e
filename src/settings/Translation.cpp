#include "settings/Translation.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace {

constexpr int kLongestLine = 4096;

// Of two lines with the same text, on either side, the first holds.
struct TranslationTable {
    QHash<QString, QString> valueOfKey;
    QHash<QString, QString> keyOfValue;

    void add(const QString& key, const QString& value)
    {
        if (!valueOfKey.contains(key))
            valueOfKey.insert(key, value);
        if (!keyOfValue.contains(value))
            keyOfValue.insert(value, key);
    }
};

TranslationTable translationTable;

TranslationTable readTranslationFile(const QString& path)
{
    // Not in text mode, which would drop every byte 0x0D, and with it half of a letter such as U+010D.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QTextStream stream(&file);
    stream.setCodec("UTF-16");
    TranslationTable table;
    for (QString line; stream.readLineInto(&line, kLongestLine);) {
        const QStringList parts = line.split("##");
        if (parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty())
            table.add(parts[0], parts[1]);
    }
    return table;
}

} // namespace

QString translateText(const QString& text)
{
    return translationTable.valueOfKey.value(text, text);
}

QString translateCount(qint64 count, const char* one, const char* many)
{
    return translateText(QString::fromUtf8(count == 1 ? one : many)).arg(count);
}

QString translationKeyOf(const QString& text)
{
    return translationTable.keyOfValue.value(text, text);
}

void loadTranslation(const QString& path)
{
    translationTable = readTranslationFile(path);
}
