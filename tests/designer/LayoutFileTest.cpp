#include "designer/file/LayoutFile.h"
#include "designer/Pagination.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/designer/TestLayouts.h"

using Item = CREPageItem;

namespace {

// A layout of any version, written with Qt's operators alone: one page with one red bar code, or one block item.
struct HandMadeLayout {
    int version = 262;
    double gridStep = 5;
    QSizeF pageSize{400, 300};
    int itemCount = 1;
    qint8 marker = 1;
    int kind = Item::Barcode;
    int imageNumber = 0;
    QTransform transform = QTransform::fromTranslate(10, 20);

    void writeItem(QDataStream& out, int itemKind) const
    {
        QPainterPath outline;
        outline.addRect(0, 0, 120, 25);
        out << itemKind << qint8(1) << qint8(0) << QString("spare") << QString("title") << transform << 0.0;
        out << QSizeF(120, 25) << outline << QColor(Qt::red) << QSizeF(1, 2) << QImage() << qint8(1) << qint8(0);
        out << QString("Title") << QFont("Times", 9) << qint64(2) << 2 << 3.0 << QColor(Qt::green) << imageNumber;
        out << 1 << QColor(Qt::blue) << 0;
        for (const auto& [since, value] : {std::pair{258, 4}, {260, 3}, {261, 5}}) {
            if (version >= since)
                out << value;
        }
    }

    QByteArray bytes(const QImage& preview = {}) const
    {
        QByteArray file;
        QDataStream out(&file, QIODevice::WriteOnly);
        out.setVersion(12);
        out << "CuratorixSuiteReportFile->" << version << QString("Labels") << 1 << preview;
        if (version >= 257) {
            out << 0 << 1;
            if (version >= 262)
                out << 0;
            out << gridStep << gridStep;
        }
        if (version >= 258)
            out << 0;
        out << 1 << 1 << pageSize;
        if (version >= 258)
            out << QString("Front") << 3 << 77;
        if (version >= 259)
            out << QColor(Qt::yellow) << qint8(-1) << QImage();
        out << itemCount;
        writeItem(out, Item::Frame);
        out << marker;
        if (marker == 1)
            writeItem(out, kind);
        return file;
    }
};

struct Report : TestCollection {
    ReportDocument layout{&data, &settings};

    Item* firstContent() const { return layout.currentPage->items.front()->content.get(); }
};

template <typename Change>
QByteArray layoutWith(Change change)
{
    HandMadeLayout layout;
    change(layout);
    return layout.bytes();
}

} // namespace

class LayoutFileTest : public QObject
{
    Q_OBJECT

private slots:
    void theFormatIsReadAndWrittenToTheByte()
    {
        Report report;
        report.doc.docHeader[Report::Title].caption = "Title";
        QVERIFY(report.layout.loadBytes(HandMadeLayout().bytes()));
        const Item& item = *report.firstContent();
        QVERIFY(!item.fixedBinding && item.staticText && item.rectGeometry);
        QCOMPARE(item.frame->boundingRect(), QRectF(10, 20, 120, 25));
        QCOMPARE(item.barcodeType, BarcodeType::Ean13);
        QCOMPARE(item.color, Qt::red);
        QCOMPARE(item.alignment, Qt::AlignRight);
        QCOMPARE(item.blockOrder, 4);
        QCOMPARE(report.layout.currentPage->repeatCount, 3);
        QVERIFY(report.layout.snapToGrid && !report.layout.showGrid && !report.layout.drawMode.showBoundaries);

        const QByteArray saved = report.layout.saveBytes().value();
        report.layout.currentPage->updatePreview(true);
        QCOMPARE(report.layout.currentPage->preview.size(), QSize(256, 192));
        QCOMPARE(saved, HandMadeLayout().bytes(report.layout.currentPage->preview));
    }

    void olderVersionsGetDefaults()
    {
        for (int version = 256; version < 262; ++version) {
            Report report;
            QVERIFY(report.layout.loadBytes(HandMadeLayout{version}.bytes()));
            QVERIFY(report.layout.drawMode.showBoundaries);
            QCOMPARE(report.layout.gridStepX, version < 257 ? 10.0 : 5.0);
            QCOMPARE(report.layout.currentPage->title, version < 258 ? "Pages" : "Front");
            QCOMPARE(report.firstContent()->iconChoice, version < 260 ? 0 : 3);
            QCOMPARE(report.firstContent()->barcodeType, version < 261 ? BarcodeType::QrCode : BarcodeType::Ean13);
        }
    }

    void aLayoutComesBackFromItsFile()
    {
        Report report;
        ReportDocument& layout = report.layout;
        buildSampleLayout(layout);
        layout.addBlockPage({50, 50}, "Other");
        std::swap(layout.blockPages[0], layout.blockPages[1]);
        const QImage cover = pageImage(*layout.currentPage, layout.drawMode);
        const QString path = report.folder.filePath("report1.kzr");
        QVERIFY(layout.saveFile(path));

        report.doc.docHeader[Report::Title].caption = "Renamed";
        layout.newReport();
        QVERIFY(layout.loadFile(path));
        QCOMPARE(layout.fileName, "report1.kzr");
        QCOMPARE(layout.reportName, "Sample");
        QCOMPARE(pageImage(*layout.currentPage, layout.drawMode), cover);
        const CREPage* label = layout.reportPages().last()->blockItems().last()->blockPage;
        QCOMPARE(label->title, "Label");
        QCOMPARE(label->items[1]->content->text, "Renamed");

        const QByteArray stored = contentOf(path);
        layout.clearReport();
        QVERIFY(!layout.saveFile(path));
        QCOMPARE(contentOf(path), stored);
    }

    void damageLeavesTheOpenReport()
    {
        const QByteArray sound = HandMadeLayout().bytes(TestCollection::plainImage(Qt::red, {2, 2}));
        QList<QByteArray> damaged{
            QByteArray(sound).replace("Report", "Raport"),
            layoutWith([](auto& l) { l.itemCount = -1; }),
            layoutWith([](auto& l) { l.itemCount = 0; }),
            layoutWith([](auto& l) { l.itemCount = INT_MAX; }),
            layoutWith([](auto& l) { l.pageSize.setWidth(0); }),
            layoutWith([](auto& l) { l.pageSize.setHeight(qQNaN()); }),
            layoutWith([](auto& l) { l.pageSize.setHeight(1e6); }),
            layoutWith([](auto& l) { l.transform = QTransform(qInf(), 0, 0, 1, 0, 0); }),
        };
        for (int length = 0; length < sound.size(); ++length)
            damaged.append(sound.left(length));

        Report report;
        buildSampleLayout(report.layout);
        const CREPage* current = report.layout.currentPage;
        const QByteArray before = report.layout.saveBytes().value();
        for (int i = 0; i < damaged.size(); ++i)
            QVERIFY2(!report.layout.loadBytes(damaged[i]), qPrintable(QString::number(i)));
        QCOMPARE(report.layout.currentPage, current);
        QCOMPARE(report.layout.saveBytes().value(), before);

        QVERIFY(!report.layout.loadBytes(HandMadeLayout{263}.bytes()));
        QCOMPARE(report.layout.reportName, "New report");
    }

    void odditiesAreMadeHarmless()
    {
        Report report;
        report.addItem("Penny");
        ReportDocument& layout = report.layout;
        QVERIFY(layout.loadBytes(layoutWith([](auto& l) { l.gridStep = 0, l.marker = 2; })));
        QCOMPARE(layout.gridStepY, 10.0);
        QVERIFY(!report.firstContent());
        QVERIFY(layout.saveBytes());

        // 10 with its first byte lost: a frame snapped to it would lie at infinity.
        QVERIFY(layout.loadBytes(layoutWith([](auto& l) { l.gridStep = 5.56e-308; })));
        QCOMPARE(layout.gridStepX, 10.0);

        QVERIFY(layout.loadBytes(layoutWith([](auto& l) { l.kind = Item::ImageListField, l.imageNumber = -1; })));
        QCOMPARE(report.firstContent()->imageNumber, 0);

        // A block item without its page stays so, also when a block page is added.
        QVERIFY(layout.loadBytes(layoutWith([](auto& l) { l.kind = Item::Block; })));
        layout.addBlockPage({50, 50}, "New");
        QVERIFY(layout.loadBytes(layout.saveBytes().value()));
        QVERIFY(!report.firstContent()->blockPage);
        int sheets = 0;
        paginate(layout, {0}, [&](CREPage&, int) { return ++sheets > 0; });
        QCOMPARE(sheets, 1);
    }

    void theHeaderAloneIsEnoughForAList()
    {
        Report report;
        sDBFile entry;
        const auto read = [&](const QByteArray& bytes) {
            QDataStream in(bytes);
            return readLayoutHeader(in, entry, &report.settings);
        };
        QVERIFY(!read(HandMadeLayout{263}.bytes()));
        QVERIFY(!read(HandMadeLayout().bytes().left(40)));
        QVERIFY(read(HandMadeLayout().bytes().left(70)));
        QCOMPARE(entry.name, "Labels");
        QVERIFY(!entry.preview.isNull());
    }
};

KZ_TEST_MAIN(LayoutFileTest)
#include "LayoutFileTest.moc"
