#include "views/preview/ItemPreview.h"

#include "database/layouts/PreviewSettings.h"
#include "stats/Stats.h"
#include "support/OpenedUrls.h"
#include "support/ProcessMemory.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/TestHttpServer.h"
#include "views/preview/PreviewView.h"
#include "views/preview/TemplatesSubSetting.h"
#include "views/preview/WView.h"
#include "views/preview/WebPage.h"
#include "widgets/ScrollArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWheelEvent>

namespace {

// The engine starts slowly on a busy machine.
constexpr int kEngineTimeoutMs = 120'000;

#define TRY_VERIFY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, kEngineTimeoutMs)

QVariant evaluate(QWebEngineView* view, const QString& script)
{
    const auto result = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    return QTest::qWaitFor([result] { return result->has_value(); }, kEngineTimeoutMs) ? **result : QVariant();
}

// Runs `load` and waits until the page listens for clicks.
bool loadOwnHtml(QWebEngineView* view, const std::function<void()>& load)
{
    QSignalSpy loaded(qobject_cast<MyQWebEnginePage*>(view->page()), &MyQWebEnginePage::htmlSetted);
    load();
    return loaded.wait(kEngineTimeoutMs) && evaluate(view, "true").toBool();
}

// The engine drops input until it has drawn the page, so this clicks until something comes of it.
bool clickUntil(QWebEngineView* view, const QString& selector, Qt::MouseButton button,
                const std::function<bool()>& done)
{
    const QString centre = "(r => [r.x + r.width / 2, r.y + r.height / 2])(document.querySelector('" + selector +
                           "').getBoundingClientRect())";
    const auto click = [&] {
        const QVariantList point = evaluate(view, centre).toList();
        QTest::mouseClick(view->focusProxy(), button, {}, {point.value(0).toInt(), point.value(1).toInt()});
        return QTest::qWaitFor(done, 2000);
    };
    return QTest::qWaitFor(click, kEngineTimeoutMs);
}

} // namespace

class ItemPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_coins = std::make_unique<TestCollection>();
        m_coins->data.reloadLayouts();
        m_pane = std::make_unique<CItemPreview>(&m_coins->data, &m_coins->settings);
        m_pane->fillLayoutMenu();
        m_pane->resize(700, 600);
        m_pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pane.get(), kEngineTimeoutMs));
    }

    void cleanup() { m_pane.reset(); }

    void showsTheItemAndReportsClicks()
    {
        slinedata* item = m_coins->addFullItem("a<b");
        const sImageEntry picture = m_coins->addPicture(item);
        item->setText(TestCollection::Notes, "<img src=x onerror='window.attacked = 1'> https://x.org/a", FIELD_TEXT);
        CPreviewView* view = m_pane->previewView();
        // The first of two quick loads is cut short.
        m_pane->showWelcomePage();
        QVERIFY(show(item));
        TRY_VERIFY(evaluate(view, "document.body.innerText").toString().contains("Title: a<b"));
        TRY_VERIFY(evaluate(view, "document.querySelector('.thumbnail > img').naturalWidth").toInt() > 0);
        QVERIFY(!evaluate(view, "window.attacked").isValid());

        QSignalSpy clicked(m_pane.get(), &CItemPreview::imageClicked);
        QVERIFY(clickUntil(view, ".thumbnail > img", Qt::RightButton, [&] { return !clicked.isEmpty(); }));
        QCOMPARE(clicked.first(), QVariantList({"", "file://" + m_coins->storage.getImagePath(picture.number)}));

        const OpenedUrls opened;
        QVERIFY(clickUntil(view, "a[href*=\"x.org\"]", Qt::LeftButton, [&] { return !opened.urls().isEmpty(); }));
        QCOMPARE(opened.urls().first(), "https://x.org/a");
    }

    void aLongPageScrollsInsideTheView()
    {
        slinedata* lengthy = m_coins->addItem("Long");
        lengthy->setText(TestCollection::Notes, QString("line\n").repeated(200), FIELD_TEXT);
        CPreviewView* view = m_pane->previewView();
        QVERIFY(show(lengthy));
        TRY_VERIFY(evaluate(view, "document.documentElement.scrollHeight").toInt() > 2000);
        const auto turnWheel = [&] {
            QWidget* canvas = view->focusProxy();
            QWheelEvent wheel({20, 20}, canvas->mapToGlobal(QPoint(20, 20)), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(canvas, &wheel);
            return evaluate(view, "window.scrollY").toInt() > 0;
        };
        TRY_VERIFY(turnWheel());
        QVERIFY(view->height() <= m_pane->height());

        // The engine would keep the scroll offset for every page on the same base address.
        slinedata* next = m_coins->addItem("Next");
        next->setText(TestCollection::Notes, QString("line\n").repeated(200), FIELD_TEXT);
        QVERIFY(show(next));
        TRY_VERIFY(evaluate(view, "document.body.innerText").toString().contains("Next"));
        QTest::qWait(500);
        QCOMPARE(evaluate(view, "window.scrollY").toInt(), 0);
    }

    // A picture as wide as its layout allows pushed the page past a narrow pane's right edge.
    void aPictureKeepsToTheWidthOfThePane()
    {
        slinedata* item = m_coins->addFullItem("Wide");
        m_coins->addPicture(item);
        m_pane->resize(220, 600);
        CPreviewView* view = m_pane->previewView();
        QVERIFY(show(item));
        TRY_VERIFY(evaluate(view, "document.querySelector('.thumbnail > img').naturalWidth").toInt() > 0);
        const int pageWidth = evaluate(view, "document.documentElement.scrollWidth").toInt();
        QVERIFY2(pageWidth <= evaluate(view, "document.documentElement.clientWidth").toInt(),
                 qPrintable(QString::number(pageWidth)));
    }

    // A view as tall as the page took gigabytes for a long text, in proportion to its length.
    void aLongTextCostsAboutWhatAShortOneDoes()
    {
        constexpr int kAllowedGrowthMb = 300; // for the text itself, held by the program and by the page
        CPreviewView* view = m_pane->previewView();
        const auto peakWith = [&](int length) {
            slinedata* item = m_coins->addItem("Long");
            const QString line = "lorem ipsum dolor sit amet\n";
            item->setText(TestCollection::Notes, line.repeated(length / line.size()) + "the end", FIELD_TEXT);
            ProcessMemory::forgetPeaks();
            const auto hasEnd = [&] {
                return evaluate(view, "document.body.innerText").toString().contains("the end");
            };
            const bool shown = show(item) && QTest::qWaitFor(hasEnd, kEngineTimeoutMs);
            (void)view->grab(); // draws all that the view shows
            return shown ? ProcessMemory::peakMegabytes() : -1;
        };
        const int shortPeak = peakWith(10'000);
        const int longPeak = peakWith(1'000'000);
        QVERIFY(shortPeak > 0);
        QVERIFY2(longPeak < shortPeak + kAllowedGrowthMb,
                 qPrintable(QString("%1 MB against %2 MB").arg(longPeak).arg(shortPeak)));
    }

    void showsAPageBeyondTheEnginesLimit()
    {
        slinedata* item = m_coins->addItem("Huge");
        item->setText(TestCollection::Notes, "<b title='" + QString(1'000'000, u'é') + "'>the end</b>", FIELD_TEXT);
        QVERIFY(show(item));
        TRY_VERIFY(evaluate(m_pane->previewView(), "document.body.innerText").toString().contains("the end"));
    }

    void layoutMenuChoosesTheLayout()
    {
        CDataFile& data = m_coins->data;
        layoutType second{"Second", {data.layoutList[0].fields.last()}};
        data.layoutList.append(second);
        data.doc.currentLayout = 5;
        // An item that is deleted behind the pane's back must not be shown again.
        m_pane->showItem(&data, m_coins->addItem("Gone"));
        data.removeRecords({0});

        m_pane->fillLayoutMenu();
        QCOMPARE(data.doc.currentLayout, 0U);
        QVERIFY(m_pane->pageTemplate.contains("VARtitle"));
        m_pane->OnTemplateChange(&second);
        QCOMPARE(data.doc.currentLayout, 0U);
        QVERIFY(!m_pane->pageTemplate.contains("VARtitle"));

        QCOMPARE(m_pane->layoutMenu->actions().size(), 2);
        m_pane->layoutMenu->actions().last()->trigger();
        QCOMPARE(data.doc.currentLayout, 1U);
    }

    // Taking the editors' picture in a hidden window would send the pane its pending resize again and again.
    void fastEditMayStartBeforeThePaneShows()
    {
        CItemPreview pane(&m_coins->data, &m_coins->settings);
        auto* editors = new QWidget;
        pane.OnFastEdit(editors);
        pane.show();
        pane.updateSize();
        QVERIFY(pane.isFastEditActive() && editors->isVisible());
        QCOMPARE(editors->width(), 800);

        delete editors;
        pane.updateSize();
        pane.OnDetails();
        QVERIFY(!pane.isFastEditActive());
    }

    void statisticsCountTheirItems()
    {
        for (const char* title : {"a", "b", "c"})
            m_coins->addItem(title);
        m_coins->doc.statSettings = QStringList{"a chart"};
        m_pane->OnStat();
        QVERIFY(m_pane->stats->isVisible() && !m_pane->previewView()->isVisible());
        QCOMPARE(m_pane->stats->coveredCount(), 3);

        m_pane->stats->subset = {0, 2, 7};
        const QSignalSpy finished(m_pane.get(), &CItemPreview::modalRunFinished);
        DialogDriver driver;
        driver.expect(answerBox("Ok", "not available in this version"));
        m_pane->slotStatsDialog();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(m_pane->stats->coveredCount(), 2);
        QCOMPARE(m_coins->doc.statSettings, QStringList{"a chart"});
    }

    void zoneSettingsAreWrittenOnDoneOnly()
    {
        QMap<QString, QString> map;
        const auto run = [&](const DialogDriver::Step& step) {
            DialogDriver driver;
            driver.expect(step);
            CTemplatesSubSettingWin(&m_coins->data, &map, "left", "Default", "default", m_pane.get()).exec();
            return getItemPreviewSetting(map, "Default", "default", "left");
        };
        QCOMPARE(run([](QWidget* dialog) { clickButton(dialog, "Cancel"); }), "");
        QCOMPARE(run([](QWidget* dialog) { clickButton(dialog, "Done"); }), "100px[,]true[|]#000000[,]true");

        setItemPreviewSetting(map, "Default", "default", "left", true, false, "#ff0000", "35%");
        const auto enterWidth = [](QWidget* dialog) {
            auto* width = dialog->findChild<QSpinBox*>();
            QVERIFY(!width->isEnabled());
            QCOMPARE(width->value(), 35);
            QTest::mouseClick(dialog->findChild<QCheckBox*>(), Qt::LeftButton, {}, {8, 12});
            width->selectAll();
            QTest::keyClicks(width, "40");
            clickButton(dialog, "Done");
        };
        QCOMPARE(run(enterWidth), "40%[,]false[|]#ff0000[,]false");
    }

    void pickerLoadsWebPicturesOfItsOwnPagesOnly()
    {
        const QString file = m_coins->writePictureFile("local.png");
        TestHttpServer server;
        server.respond = [&](const TestHttpServer::Request& request) {
            return TestHttpServer::Response{200, request.target() == "/a.png" ? contentOf(file) : "<html>site</html>"};
        };
        CWView view;
        QSignalSpy picked(&view, &CWView::imageClicked);
        const auto pickedWidth = [&] { return picked.takeLast().first().value<QPixmap>().width(); };

        view.emitImageClicked(server.url(), "a.png");
        QCOMPARE(pickedWidth(), 64);
        view.emitImageClicked("file://", file);
        QCOMPARE(pickedWidth(), 0);

        view.ensurePage();
        const QString report = "console.log('ClckImgSrcdomain x ClckImgSrc " + server.url("/a.png") + "')";
        const QSignalSpy reported(view.webPage(), &MyQWebEnginePage::imageClicked);
        QVERIFY(loadOwnHtml(&view, [&] { view.setHtml("<img src='" + server.url("/a.png") + "'>"); }));
        evaluate(&view, "document.images[0].dispatchEvent(new MouseEvent('dblclick', {bubbles: true}))");
        TRY_VERIFY(!picked.isEmpty());
        QCOMPARE(pickedWidth(), 64);

        QSignalSpy loaded(&view, &CWView::loadFinished);
        view.setUrl(server.url("/site"));
        QVERIFY(loaded.wait(kEngineTimeoutMs));
        evaluate(&view, report);
        QVERIFY(loadOwnHtml(&view, [&] { view.setHtml("again"); }));
        QCOMPARE(reported.size(), 1);
    }

private:
    bool show(slinedata* item)
    {
        return loadOwnHtml(m_pane->previewView(), [&] { m_pane->showItem(&m_coins->data, item); });
    }

    std::unique_ptr<TestCollection> m_coins;
    std::unique_ptr<CItemPreview> m_pane;
};

KZ_TEST_MAIN(ItemPreviewTest)
#include "ItemPreviewTest.moc"
