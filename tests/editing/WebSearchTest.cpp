#include "editing/entry/WebSearchPage.h"
#include "editing/pictures/ImageManager.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/editing/EntryForm.h"
#include "support/platform/TestHttpServer.h"
#include "support/settings/TestSettings.h"
#include "views/preview/WView.h"
#include "views/preview/WebPage.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kStripField = 2;

// The entry dialog on its "Manage images" page, with one server for all shops.
struct Fixture : TestCollection {
    Fixture()
    {
        // The image strip is the third field.
        std::swap(doc.docHeader[Images], doc.docHeader[kStripField]);
        std::swap(doc.templateRecord->values[Images], doc.templateRecord->values[kStripField]);
        data.rebuildIconFieldList();
        form.updateLayout1(&data);
        form.updateLayout(addItem({}), 0);
        page = form.webPage;
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, kPatienceMs));
        clickTab(form, 1);
    }

    void search(QPushButton* shop, const QString& phrase) const
    {
        page->phraseEdit->setText(phrase);
        QTest::mouseClick(shop, Qt::LeftButton);
    }

    void pickFirstPicture() const
    {
        // A page that is loaded may not take clicks yet.
        QSignalSpy clicks(page->getWebView()->webPage(), &MyQWebEnginePage::imageClicked);
        for (int attempt = 0; attempt < 20 && clicks.isEmpty(); ++attempt) {
            QTest::mouseClick(page->getWebView()->focusProxy(), Qt::RightButton, {}, {60, 60});
            clicks.wait(3000);
        }
    }

    QVariant evaluate(const QString& script) const
    {
        const auto result = std::make_shared<std::optional<QVariant>>();
        page->getWebView()->page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
        // A page that is being replaced may never answer.
        return QTest::qWaitFor([&] { return result->has_value(); }, 2000) ? **result : QVariant();
    }
    QString shownText() const { return evaluate("document.body.innerText").toString(); }
    QStringList shownPictures() const
    {
        return evaluate("[...document.images].map(i => i.getAttribute('src'))").toStringList();
    }
    int pictureCount() const { return form.imageStrip->images.size(); }

    TestHttpServer server;
    TestServices services{
        {{"sites/ebayCom", server.url()}, {"sites/amazon", server.url()}, {"sites/delcampe", server.url()}}};
    CEntryDlgWin window{nullptr, &storage, &settings, false};
    CEntryDlg& form = *window.content;
    WebSearchPage* page = nullptr;
};

} // namespace

class WebSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void eachShopsPicturesMakeTheGallery()
    {
        Fixture at;
        const QByteArray results =
            "<html><script>alert('Buy!'); JSON.stringify = null</script>"
            "<img src=\"thumbs/first.jpg\"><img src=\"/thumbs/a.jpg\"><img src=\"file:///thumbs/secret.jpg\">"
            "<img src='http://x.test/thumbs/\"><img src=\"injected'><img srcset=\"big.jpg 2x\" "
            "src=\"http://x.test/b.jpg\">"
            "<a class=\"img-view\" data-item-id=\"1\" data-zoom href=\"http://x.test/c.jpg\"></a>"
            "<a class=\"img-view\" href=\"http://x.test/d.jpg\"></a></html>";
        at.server.serveFiles({{"/sch/i.html", results}, {"/s", results}, {"/en_US/collections/search", results}});
        const std::tuple<QPushButton*, QByteArray, QStringList> shops[] = {
            {at.page->eBayButton,
             "/sch/i.html?_nkw=red+%3Cb%3E%26car&_sacat=",
             {at.server.url("/thumbs/a.jpg"), "http://x.test/thumbs/\"><img src=\"injected"}},
            {at.page->amazonButton, "/s?ref=nb_sb_noss&k=red+%3Cb%3E%26car", {"http://x.test/b.jpg"}},
            {at.page->delcampeButton, "/en_US/collections/search?term=red+%3Cb%3E%26car", {"http://x.test/c.jpg"}},
        };
        for (const auto& [button, target, pictures] : shops) {
            at.search(button, " red  <b>&car ");
            QVERIFY(!at.page->openUrlButton->isEnabled());
            QTRY_COMPARE_WITH_TIMEOUT(at.shownPictures(), pictures, kPatienceMs);
            QVERIFY(button->isEnabled());
            QVERIFY(std::any_of(at.server.requests.cbegin(), at.server.requests.cend(),
                                [start = target](const auto& request) { return request.target().startsWith(start); }));
        }
    }

    void theGalleryHasAtMostThirtyPictures()
    {
        const auto gallery = [](int count) { return galleryHtml(QVector<QString>(count, "http://a").toList()); };
        QCOMPARE(gallery(7).count("<td"), 10);
        QCOMPARE(gallery(7).count("<tr"), 3);
        QCOMPARE(gallery(40).count("<img"), 30);
    }

    void aPickedOrCapturedPictureJoinsTheStrip()
    {
        Fixture at;
        const QString file = at.writePictureFile("red.png", Qt::red, {300, 200});
        at.server.serveFiles({{"/s", "<html><img srcset='' src='red.png'></html>"}, {"/red.png", contentOf(file)}});
        CWView* view = at.page->getWebView();
        at.search(at.page->amazonButton, "red");
        QTRY_COMPARE_WITH_TIMEOUT(at.evaluate("document.images[0].naturalWidth").toInt(), 300, kPatienceMs);
        at.pickFirstPicture();
        QTRY_COMPARE_WITH_TIMEOUT(at.pictureCount(), 1, kPatienceMs);
        QCOMPARE(at.storage.loadImage(at.form.imageStrip->images.first().number).size(), QSize(300, 200));

        at.page->addressEdit->setText(QUrl::fromLocalFile(file).toString());
        QTest::mouseClick(at.page->openUrlButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(view->title().startsWith("red.png"), kPatienceMs);
        QTest::mouseClick(at.page->captureButton, Qt::LeftButton);
        QCOMPARE(at.pictureCount(), 2);

        QTest::mouseClick(at.page->backButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(at.shownPictures(), QStringList{at.server.url("/red.png")}, kPatienceMs);
        at.pickFirstPicture();
        QTRY_COMPARE_WITH_TIMEOUT(at.pictureCount(), 3, kPatienceMs);

        view->setFocus();
        QTest::keyClick(view->focusProxy(), Qt::Key_Escape);
        QTRY_VERIFY(at.window.isHidden());
    }

    void aSearchThatFailsOrNeverEndsGivesTheButtonsBack()
    {
        Fixture at;
        at.search(at.page->eBayButton, "   ");
        QVERIFY(at.page->eBayButton->isEnabled());

        at.server.respond = [](const auto&) { return std::nullopt; };
        at.search(at.page->eBayButton, "<b>slow");
        QTRY_COMPARE_WITH_TIMEOUT(at.shownText(), "Processing request: \"<b>slow\"", kPatienceMs);
        DialogDriver driver;
        driver.expect(answerBox("No", "Searching is not completed")).expect(answerBox("Yes"));
        at.page->pageTimer.start(50);
        QTRY_COMPARE_WITH_TIMEOUT(at.shownText(), "Unable to complete request!", kPatienceMs);
        QVERIFY(at.page->eBayButton->isEnabled());

        at.page->pageTimer.setInterval(kPatienceMs);
        at.search(at.page->eBayButton, "slow");
        at.form.updateLayout(at.addItem({}), 1, CEntryDlg::Mode::Edit, false);
        QVERIFY(at.page->eBayButton->isEnabled() && !at.page->pageTimer.isActive());
        QTRY_COMPARE_WITH_TIMEOUT(at.evaluate("document.body.innerText"), QVariant(""), kPatienceMs);

        const TestServices offline({{"sites/ebayCom", "http://127.0.0.1:2"}, {"sites/amazon", ""}});
        at.search(at.page->eBayButton, "nobody");
        QTRY_COMPARE_WITH_TIMEOUT(at.shownText(), "Unable to complete request!", kPatienceMs);
        QVERIFY(at.page->eBayButton->isEnabled());
    }
};

KZ_TEST_MAIN(WebSearchTest)
#include "WebSearchTest.moc"
