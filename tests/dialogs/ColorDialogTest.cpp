#include "dialogs/ColorDialog.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "support/settings/TestSettings.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr QPoint kBasicRed(15, 55);
constexpr QPoint kSpectrumCorner(229, 8);
constexpr QPoint kValueBarCorner(435, 8);
constexpr QPoint kSwatchCorner(231, 204);

QAbstractButton* button(QWidget* dialog, const QString& text)
{
    const auto buttons = dialog->findChildren<QAbstractButton*>();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [&](auto* each) { return each->text() == text; });
    return found == buttons.end() ? nullptr : *found;
}

void click(QWidget* dialog, const QString& text)
{
    QAbstractButton* target = button(dialog, text);
    QVERIFY(target && target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, 10));
}

void clickAt(QWidget* dialog, const QPoint& position)
{
    QWidget* child = dialog->childAt(position);
    QTest::mouseClick(child, Qt::LeftButton, {}, child->mapFromParent(position));
}

// Hue, saturation, value, red, green, blue.
QList<int> numbers(QWidget* dialog)
{
    QList<int> values;
    for (const QSpinBox* box : dialog->findChildren<QSpinBox*>())
        values << box->value();
    return values;
}

QImage plainPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

} // namespace

class ColorDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // At every text size, where the window and all in it grew alike.
    void allSixNumbersFollowTheMouse_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::newRow("Normal") << 1.0;
        QTest::newRow("Big") << 2.0;
    }
    void allSixNumbersFollowTheMouse()
    {
        QFETCH(double, textScale);
        m_settings.textScale = textScale;
        CColorDialog dialog(&m_settings, true);
        m_settings.textScale = 1.0;
        dialog.show();
        const auto at = [textScale](QPoint normal) { return normal * textScale; };
        // The colour fills the whole swatch from the start.
        const QImage swatch = dialog.childAt(at(kSwatchCorner))->grab().toImage();
        const QList<int> rgb = numbers(&dialog).mid(3);
        QCOMPARE(swatch.pixelColor(swatch.width() - 3, swatch.height() - 3), QColor(rgb[0], rgb[1], rgb[2]));
        clickAt(&dialog, at(kBasicRed));
        QCOMPARE(numbers(&dialog), (QList{0, 255, 255, 255, 0, 0}));

        QWidget* spectrum = dialog.childAt(at(kSpectrumCorner));
        const QImage crossOnRed = spectrum->grab().toImage();
        QTest::mousePress(spectrum, Qt::LeftButton);
        QMouseEvent drag(QEvent::MouseMove, at(QPoint(95, -40)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(spectrum, &drag);
        QTest::mouseRelease(spectrum, Qt::LeftButton);
        QCOMPARE(numbers(&dialog), (QList{180, 255, 255, 0, 255, 255}));
        QVERIFY(spectrum->grab().toImage() != crossOnRed);

        clickAt(&dialog, at(kValueBarCorner + QPoint(5, 186)));
        QCOMPARE(numbers(&dialog), (QList{180, 255, 0, 0, 0, 0}));
    }

    void typedGreyComesBackGrey()
    {
        DialogDriver driver;
        driver.expect([](QWidget* dialog) {
            for (QSpinBox* box : dialog->findChildren<QSpinBox*>().mid(3)) {
                box->selectAll();
                QTest::keyClicks(box, "90");
            }
            QCOMPARE(numbers(dialog), (QList{0, 0, 90, 90, 90, 90}));
            click(dialog, "OK");
        });
        QCOMPARE(CColorDialog::pickColor(&m_settings, Qt::blue, nullptr), QColor(90, 90, 90));
    }

    void backingOutPicksNoColor()
    {
        DialogDriver driver;
        driver.expect([](QWidget* dialog) { click(dialog, "Cancel"); });
        QVERIFY(!CColorDialog::pickColor(&m_settings, Qt::blue, nullptr));
        driver.expect([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QVERIFY(!CColorDialog::pickColor(&m_settings, Qt::blue, nullptr));
    }

    void givenBackgroundComesBackUnchanged_data()
    {
        QTest::addColumn<int>("mode");
        for (const int mode : {1, 2, 3, 4})
            QTest::addRow("mode %d", mode) << mode;
    }

    void givenBackgroundComesBackUnchanged()
    {
        QFETCH(int, mode);
        const background given{Qt::yellow, plainPicture({20, 20}), quint8(mode)};
        CColorDialog dialog(&m_settings, false);
        dialog.slotSetGround(given);
        dialog.show();
        QCOMPARE(button(&dialog, "Open Image")->isEnabled(), mode <= 2);
        click(&dialog, "OK");
        QCOMPARE(dialog.ground.mode, given.mode);
        QCOMPARE(dialog.ground.color, given.color);
        QCOMPARE(dialog.ground.image, given.image);
    }

    void missingPictureIsRefusedAndChoosesNothing()
    {
        CColorDialog dialog(&m_settings, false);
        dialog.show();
        click(&dialog, "Add Image");
        DialogDriver driver;
        driver.expect([](QWidget* box) {
            const auto labels = box->findChildren<QLabel*>();
            QVERIFY(std::any_of(labels.begin(), labels.end(),
                                [](QLabel* label) { return label->text().contains("Image not selected"); }));
        });
        click(&dialog, "OK");
        QVERIFY(dialog.isVisible());
        dialog.close();
        QVERIFY(!dialog.ground.isSet());
    }

    void loadedPictureIsLimitedInSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("large") << QSize(2000, 500) << QSize(1024, 256);
        QTest::newRow("tiny") << QSize(4, 4) << QSize(8, 8);
        QTest::newRow("ordinary") << QSize(1024, 8) << QSize(1024, 8);
    }

    void loadedPictureIsLimitedInSize()
    {
        QFETCH(QSize, size);
        const QTemporaryDir folder;
        QVERIFY(plainPicture(size).save(folder.filePath("paper.png")));
        CColorDialog dialog(&m_settings, false);
        dialog.imageFolder = folder.path();
        dialog.show();
        click(&dialog, "Add Image");

        DialogDriver driver;
        driver.expect([](QWidget* chooser) {
            auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
            name->setText("paper.png");
            QTest::keyClick(name, Qt::Key_Return);
        });
        click(&dialog, "Open Image");
        QVERIFY2(dialog.ground.image.isNull(), "nothing is chosen before OK");
        click(&dialog, "OK");

        QCOMPARE(dialog.ground.mode, background::StretchedPicture);
        QTEST(dialog.ground.image.size(), "stored");
    }

private:
    TestSettings m_settings;
};

KZ_TEST_MAIN(ColorDialogTest)
#include "ColorDialogTest.moc"
