#pragma once

#include <QFont>
#include <QTextLayout>

// The text of a grid cell: one flow of characters, some of them emphasised, coloured or marked.
struct CellText {
    // Line feeds become line breaks.
    [[nodiscard]] static CellText fromPlainText(const QString& text);
    // Paragraphs and list items become lines, and the cells of a table row share one. Pictures, fonts and sizes are
    // dropped, so that all lines of the grid are alike. No file is ever read. For the GUI thread only.
    [[nodiscard]] static CellText fromHtml(const QString& html);

    // The lines that show in a box, wrapped at words: at least one, the last ending in an ellipsis if there is more. A
    // text without spaces, such as a number or a date, keeps to one line.
    [[nodiscard]] QVector<CellText> linesWithin(QSize box, const QFont& font) const;
    // Draws those lines in the middle of the box's height, with the painter's pen.
    void draw(QPainter* painter, const QRect& box, const QFont& font, Qt::Alignment alignment) const;

    QString text;
    QVector<QTextLayout::FormatRange> formats;

private:
    void append(const QString& piece, const QTextCharFormat& format);
    [[nodiscard]] CellText mid(int start, int length) const;
    [[nodiscard]] CellText elided(int width, QFont font) const;
};
