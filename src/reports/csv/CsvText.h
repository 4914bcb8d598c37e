#pragma once

#include <QStringList>

// The text layout of a CSV file, whatever its cells mean.

struct CsvFormat {
    QByteArray codec = "UTF-8"; // a QTextCodec name
    QChar separator = ',';      // null has a reader detect it
};

// Appends the cells, each in quotation marks, and CR LF.
void appendCsvRow(QString& text, const QStringList& cells, QChar separator);

// Hands out the rows of a file one by one. No content is an error: a stray quotation mark is a plain character, and a
// quotation that is never closed runs to the end.
class CsvReader
{
public:
    // A byte-order mark overrides the format's codec.
    CsvReader(const QByteArray& bytes, const CsvFormat& format);

    // Empty at the end. Empty lines after a row are passed over.
    [[nodiscard]] QStringList readRow();
    // From 0 to 1.
    [[nodiscard]] double shareRead() const { return m_text.isEmpty() ? 1 : double(m_position) / m_text.size(); }

private:
    QString readCell();
    void readQuotation(QString& cell);
    bool atEnd() const { return m_position >= m_text.size(); }
    bool atLineBreak() const { return isAt('\r') || isAt('\n'); }
    bool isAt(QChar character) const { return !atEnd() && m_text.at(m_position) == character; }

    const QString m_text;
    const QChar m_separator;
    int m_position = 0;
};
