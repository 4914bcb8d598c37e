#include "reports/csv/CsvText.h"

#include <QTextCodec>

namespace {

constexpr QChar kQuote('"');
constexpr int kDetectionLength = 16375;

QString decoded(const QByteArray& bytes, const QByteArray& codec)
{
    return QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName(codec))->toUnicode(bytes);
}

// The candidate that the first line has most of; a tie goes to the later one.
QChar detectSeparator(const QString& text)
{
    const QStringRef start = text.leftRef(kDetectionLength);
    const QStringRef firstLine = start.left(start.indexOf('\n'));
    QChar best = ',';
    for (const QChar candidate : {QChar(';'), QChar('\t')}) {
        if (firstLine.count(candidate) >= firstLine.count(best))
            best = candidate;
    }
    return best;
}

} // namespace

void appendCsvRow(QString& text, const QStringList& cells, QChar separator)
{
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += separator;
        text += kQuote;
        text += cells[i].contains(kQuote) ? QString(cells[i]).replace(kQuote, QLatin1String("\"\"")) : cells[i];
        text += kQuote;
    }
    text += QLatin1String("\r\n");
}

CsvReader::CsvReader(const QByteArray& bytes, const CsvFormat& format)
    : m_text(decoded(bytes, format.codec)),
      m_separator(format.separator.isNull() ? detectSeparator(m_text) : format.separator)
{
}

QStringList CsvReader::readRow()
{
    if (atEnd())
        return {};
    QStringList cells{readCell()};
    while (isAt(m_separator)) {
        ++m_position;
        cells.append(readCell());
    }
    while (atLineBreak())
        ++m_position;
    return cells;
}

QString CsvReader::readCell()
{
    int start = m_position;
    while ((isAt(' ') || isAt('\t')) && !isAt(m_separator))
        ++m_position;

    QString cell;
    if (isAt(kQuote)) {
        cell = m_text.mid(start, m_position - start);
        readQuotation(cell);
        start = m_position;
    }
    while (!atEnd() && !atLineBreak() && !isAt(m_separator))
        ++m_position;
    return cell.append(m_text.constData() + start, m_position - start);
}

// From the opening mark to behind the closing one.
void CsvReader::readQuotation(QString& cell)
{
    for (;;) {
        const int start = m_position + 1;
        const int mark = m_text.indexOf(kQuote, start);
        cell.append(m_text.constData() + start, (mark < 0 ? m_text.size() : mark) - start);
        m_position = mark < 0 ? m_text.size() : mark + 1;
        if (!isAt(kQuote))
            return;
        cell += kQuote;
    }
}
