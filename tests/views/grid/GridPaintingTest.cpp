#include "support/TestMain.h"
#include "support/views/TestItemList.h"
#include "views/grid/GridDelegate.h"
#include "views/grid/IconDelegates.h"

#include <QTest>

using Field = TestCollection::Field;

namespace {

// With braces around what is marked, and stars around what is bold.
QString annotated(const CellText& cell)
{
    QString text = cell.text;
    for (auto range = cell.formats.crbegin(); range != cell.formats.crend(); ++range) {
        if (range->format.background().color() == QColor(CDataFile::kSearchHitColor))
            text.insert(range->start + range->length, '}').insert(range->start, '{');
        else if (range->format.fontWeight() == QFont::Bold)
            text.insert(range->start + range->length, '*').insert(range->start, '*');
    }
    return text.replace(QChar::LineSeparator, '|');
}

int countPixels(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = qAbs(pixel.red() - color.red()) + qAbs(pixel.green() - color.green()) +
                                 qAbs(pixel.blue() - color.blue());
            count += distance < 20;
        }
    }
    return count;
}

QImage grabCell(TestItemList& t, int row, int field)
{
    return t.grid.viewport()->grab(t.cellRect(row, field)).toImage();
}

} // namespace

class GridPaintingTest : public QObject
{
    Q_OBJECT

private slots:
    void cellShows_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("shown");

        const int string = Field::Title;
        const int text = Field::Notes;
        QTest::newRow("a String is no HTML") << string << "a<b &amp; <img src=x>"
                                             << ""
                                             << "a<b &amp; <img src=x>";
        QTest::newRow("nor around a hit") << string << "a<b>c"
                                          << "<b"
                                          << "a{<b}>c";
        QTest::newRow("bracket markup") << string << "[b]Rare[/b] <1"
                                        << ""
                                        << "*Rare* <1";
        QTest::newRow("accent-blind hit") << string << "Le Café"
                                          << "cafe"
                                          << "Le {Café}";
        QTest::newRow("a Text is HTML") << text << "<b>Mint</b> &amp; boxed\n1 < 2"
                                        << ""
                                        << "*Mint* & boxed|1 < 2";
        QTest::newRow("a tag is no hit") << text << "<span>spa</span>"
                                         << "spa"
                                         << "{spa}";
        QTest::newRow("no script, no picture") << text << "a<script>x()</script><img src=/etc/a.png>b"
                                               << ""
                                               << "ab";
        QTest::newRow("lists and tables") << text << "<ul><li>a</li></ul><table><tr><td>b<td>c<tr><td>d</table>"
                                          << ""
                                          << "• a|b c|d";
    }

    void cellShows()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, search);
        TestItemList t;
        t.doc.dbSettings[DbSetting::kIgnoreDiaeresis] = "1";
        t.addItem("")->setText(field, value, t.doc.fieldType(field));
        t.search(search, field);

        const CGridDelegate delegate(&t.grid, &t.fastSearchParam);
        QTEST(annotated(delegate.textOf(t.grid.cellItem(0, t.columnOf(field)))), "shown");
    }

    void lastLineThatFitsEndsInAnEllipsis()
    {
        const QFont font;
        const QFontMetrics metrics(font);
        const auto fitted = [&](const QString& html, int lineCount) {
            const QSize box(metrics.horizontalAdvance("word word w"), lineCount * metrics.lineSpacing() + 1);
            QStringList lines;
            for (const CellText& line : CellText::fromHtml(html).linesWithin(box, font))
                lines.append(annotated(line).trimmed());
            return lines.join('/');
        };
        QCOMPARE(fitted("word word word", 3), "word word/word");
        QCOMPARE(fitted("a<br>b<br>c", 2), "a/b c");
        QCOMPARE(fitted("", 2), "");
        // A number is not broken over lines, where its halves would read as two numbers.
        const QString number = fitted("1234567890123456789.25", 2);
        QVERIFY2(number.startsWith("123") && number.endsWith("…") && !number.contains('/'), qPrintable(number));
        QVERIFY(fitted(QString("word ").repeated(5000), 0).endsWith("…"));

        const QString cut = fitted("word word <b>word word word</b>", 2);
        QVERIFY2(cut.startsWith("word word/*word") && cut.endsWith("*…"), qPrintable(cut));
    }

    void hitsAreMarkedOnlyInSearchedColumns()
    {
        TestItemList t;
        t.addItem("Penny")->setText(Field::Notes, "Penny", FIELD_TEXT);
        t.search("penny");
        QVERIFY(t.show());
        const QColor mark(CDataFile::kSearchHitColor);

        QVERIFY(countPixels(grabCell(t, 0, Field::Title), mark) > 0);
        QCOMPARE(countPixels(grabCell(t, 0, Field::Notes), mark), 0);
        t.fastSearchParam.fieldList = QStringList{"title", "notes"};
        QVERIFY(countPixels(grabCell(t, 0, Field::Notes), mark) > 0);
    }

    void picturesFollowTheSortAndGrowWithTheRow()
    {
        TestItemList t;
        t.data.noImage = TestCollection::plainImage(Qt::green);
        t.addPicture(t.addItem("b"), Qt::red);
        t.addItems({"a"});
        t.grid.sortByColumn(t.columnOf(Field::Title), Qt::AscendingOrder);
        QVERIFY(t.show());

        QVERIFY(countPixels(grabCell(t, 0, Field::Icon), Qt::green) > 0);
        const int small = countPixels(grabCell(t, 1, Field::Icon), Qt::red);
        QVERIFY(small > 0);
        t.grid.setRowHeight(60);
        QVERIFY(countPixels(grabCell(t, 1, Field::Icon), Qt::red) > 4 * small);
    }

    void dialogTableFindsPicturesByRecordId()
    {
        TestCollection t;
        slinedata* item = t.addItem("a");
        t.addPicture(item, Qt::red);
        QTableWidget table(1, 2);
        table.setItemDelegateForColumn(1, new simpleIconDelegate(&t.data, &table, &t.storage, &table));
        table.setItem(0, 0, new QTableWidgetItem);

        table.item(0, 0)->setData(RoleRecordId, item->id);
        QVERIFY(countPixels(table.grab().toImage(), Qt::red) > 0);
        table.item(0, 0)->setData(RoleRecordId, item->id + 1);
        QCOMPARE(countPixels(table.grab().toImage(), Qt::red), 0);
    }

    void rowsDeletedBeforeTheRefillPaintEmpty()
    {
        TestItemList t;
        t.addItems({"a", "b"});
        QVERIFY(t.show());
        t.data.clear();

        t.grid.sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(countPixels(t.grid.viewport()->grab().toImage(), Qt::black), 0);
        QVERIFY(!t.grid.item(0, 0));
    }
};

KZ_TEST_MAIN(GridPaintingTest)
#include "GridPaintingTest.moc"
