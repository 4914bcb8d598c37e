#include "support/TestMain.h"
#include "support/Wheel.h"
#include "support/settings/TestSettings.h"
#include "widgets/Styling.h"
#include "widgets/Tab.h"
#include "widgets/WheelRule.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

class RibbonTest : public QObject
{
    Q_OBJECT

    // The controls of the page shown that lie in sight, in the ribbon's places, each with whether it is whole across.
    static QVector<std::pair<QRect, bool>> controlsInSight(const CTab& tab, const QLabel* page)
    {
        const QWidget* viewport = tab.m_pPagesScroller->viewport();
        const QRect sight(viewport->mapTo(&tab, QPoint()), viewport->size());
        QVector<std::pair<QRect, bool>> shown;
        for (const QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect place(control->mapTo(&tab, QPoint()), control->size());
            // Across: the controls' lowest pixels lie under the strip's edge at every text size.
            if (place.intersects(sight))
                shown.append({place, place.left() >= sight.left() && place.right() <= sight.right()});
        }
        return shown;
    }

private slots:
    void initTestCase() { installWheelRule(*qApp); } // as the program does

    void startsOnTheHomePageAndFitsTranslatedCaptions()
    {
        TestSettings settings;
        const TestLanguage language(QMap<QString, QString>{{"Cards", "Karteikartenansicht"},
                                                           {"Calculate", "Feldwerte neu berechnen"},
                                                           {"Save As", "Speichern unter einem Namen"}});
        CTab tab(&settings);
        tab.resize(1200, 60);
        tab.show();
        QVERIFY(tab.m_pHomePage->isVisible());
        for (const QLabel* page : {tab.m_pFilePage, tab.m_pToolsPage, tab.m_pSettingPage, tab.m_pHelpPage})
            QVERIFY(!page->isVisible());

        QCOMPARE(tab.m_pCalculateButton->text(), "Feldwerte neu berechnen");
        for (const AweasomePushButton* button : tab.findChildren<AweasomePushButton*>())
            QVERIFY2(button->width() > button->fontMetrics().horizontalAdvance(button->text()),
                     qPrintable(button->text()));
        QCOMPARE(tab.m_pThumbSplitButton->secondButton()->width(), tab.m_pThumbSplitButton->firstButton()->width());
    }

    // The strips of the split buttons show their whole arrow, grown with the text, at every text size.
    void theSplitButtonsArrowsGrowWithTheText_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::newRow("Large") << 1.5;
        QTest::newRow("Big") << 2.0;
    }
    void theSplitButtonsArrowsGrowWithTheText()
    {
        QFETCH(double, textScale);
        // Where the strip differs from the colour of its corner.
        const auto arrowIn = [](QWidget* strip) {
            const QImage shown = strip->grab().toImage();
            const QRgb background = shown.pixel(0, 0);
            QRect arrow;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    if (qGray(shown.pixel(x, y)) < qGray(background) - 60)
                        arrow |= QRect(x, y, 1, 1);
                }
            }
            return arrow;
        };
        const auto measure = [&](double scale) {
            TestSettings settings;
            settings.textScale = scale;
            CTab tab(&settings);
            tab.applyTextScale();
            tab.resize(1800, tab.heightAtScale(60));
            tab.show();
            // In the ribbon's own places, since the ribbon cuts off what reaches past its lower edge.
            std::vector<std::pair<QRect, int>> arrows;
            for (AweasomeDoubleButtonVertical* split : tab.findChildren<AweasomeDoubleButtonVertical*>()) {
                if (split->isVisible()) {
                    QWidget* strip = split->secondButton();
                    arrows.emplace_back(arrowIn(strip).translated(strip->mapTo(&tab, QPoint())), tab.height());
                }
            }
            return std::pair(arrows, textScaleOf(&tab, nullptr));
        };
        const auto [normal, normalScale] = measure(1.0);
        const auto [grown, scale] = measure(textScale);
        QCOMPARE(normalScale, 1.0);
        QVERIFY(scale > 1.4);
        QVERIFY(!grown.empty());
        QCOMPARE(grown.size(), normal.size());
        for (size_t i = 0; i < grown.size(); ++i) {
            const auto& [arrow, ribbonHeight] = grown[i];
            const QRect plain = normal[i].first;
            QVERIFY2(!arrow.isEmpty() && arrow.bottom() < ribbonHeight - 1,
                     qPrintable(QString("arrow %1 from %2 to %3 of %4")
                                    .arg(i)
                                    .arg(arrow.top())
                                    .arg(arrow.bottom())
                                    .arg(ribbonHeight)));
            QVERIFY2(qAbs(arrow.height() - plain.height() * scale) <= 2,
                     qPrintable(QString("arrow %1: %2 px at %3 px").arg(i).arg(arrow.height()).arg(plain.height())));
        }
    }

    void sortCombosWidenTogetherUntilCleared()
    {
        TestSettings settings;
        CTab tab(&settings);
        tab.m_pSortCombo->addItem("Country of the first issue (A-Z)");
        const int width = tab.m_pSortCombo->width();
        QVERIFY(width > 100);
        QCOMPARE(tab.m_pSubSortCombo->width(), width);

        tab.m_pSubSortCombo->addItem("Country of the first issue, as it is called today (A-Z)");
        QVERIFY(tab.m_pSortCombo->width() > width);
        QCOMPARE(tab.m_pSortCombo->width(), tab.m_pSubSortCombo->width());

        tab.clearSortCombos();
        QCOMPARE(tab.m_pSortCombo->width(), 60);
        QCOMPARE(tab.m_pSubSortCombo->width(), 60);
        QCOMPARE(tab.m_pSubSortCombo->count(), 0);
    }

    // The scheme and layout names are short, and a long list of them must not reach down the whole window.
    void choiceMenusHaveLowRows()
    {
        TestSettings settings;
        CTab tab(&settings);
        for (AweasomeDropDownList* list : {tab.m_pStyleList, tab.m_pLayoutList})
            QCOMPARE(list->addItem(0xF00C, "Silver  ")->rowWidget()->height(), 24);
        QCOMPARE(tab.m_pSaveAsList->itemHeight(), tab.m_pDetailsMenu->itemHeight());
        QVERIFY(tab.m_pDetailsMenu->itemHeight() > 24);
    }

    void schemeColorsReplaceThoseOfThePages()
    {
        TestSettings settings;
        CTab tab(&settings);
        QCOMPARE(tab.m_pAboutButton->glyphColor(), QColor("#0078D7"));
        const QColor arrow = tab.m_pStyleList->titleButton()->glyphColor();
        const QColor tint(1, 2, 3);
        tab.updateColors(tint);
        tab.setComboAccentColor(Qt::red);

        for (const AweasomePushButton* button : {tab.m_pAboutButton, tab.m_pGridScaleButton, tab.m_pTagsButton}) {
            for (const QColor& color : {button->glyphColor(), button->glyphHoverColor(), button->textHoverColor(),
                                        button->checkedGlyphColor()})
                QCOMPARE(color, tint);
        }
        QCOMPARE(tab.m_pTagsButton->checkedFillColor(), QColor(199, 199, 199));
        QCOMPARE(tab.m_pStyleList->titleButton()->textColor(), tint);
        QCOMPARE(tab.m_pStyleList->titleButton()->glyphColor(), arrow);
        for (const AweasomeAction* entry : {tab.m_pExportCsvAction, tab.m_pStatManagerAction})
            QCOMPARE(entry->rowWidget()->hoverBackgroundColor(), QColor(Qt::red));
    }

    // At Big on a small screen a page wider than the ribbon shows only whole controls, with an arrow at each end where
    // more lies; the wheel over any of its controls moves it a control at a time to its last one and back, and the
    // arrows a view at a time.
    void aPageWiderThanTheRibbonShowsWholeControlsAndScrollsByTheWheel_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Tools") << 2;
        QTest::newRow("Setting") << 3;
    }
    void aPageWiderThanTheRibbonShowsWholeControlsAndScrollsByTheWheel()
    {
        QFETCH(int, page);
        TestSettings settings;
        settings.textScale = 2.0;
        CTab tab(&settings);
        const QList<QLabel*> pages{tab.m_pHomePage, tab.m_pFilePage, tab.m_pToolsPage, tab.m_pSettingPage,
                                   tab.m_pHelpPage};
        for (QLabel* other : pages)
            other->hide();
        QLabel* shown = pages[page];
        shown->show();
        tab.applyTextScale();
        tab.resize(1276, 10); // the ribbon of a maximised window on 1366 x 768, beside the left bar
        tab.setFixedHeight(tab.heightAtScale(60));
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.updateBackground();

        const auto check = [&](const char* where) {
            const auto inSight = controlsInSight(tab, shown);
            QVERIFY2(!inSight.isEmpty(), where);
            for (const auto& [place, whole] : inSight)
                QVERIFY2(whole, qPrintable(QString("a control cut at %1, %2").arg(place.x()).arg(where)));
        };
        const QWidget* last = shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).last();
        const auto lastInSight = [&] {
            for (const auto& [place, whole] : controlsInSight(tab, shown)) {
                if (whole && place == QRect(last->mapTo(&tab, QPoint()), last->size()))
                    return true;
            }
            return false;
        };
        check("at the start");
        QVERIFY(!tab.m_pMoreLeft->isVisible());
        QVERIFY(tab.m_pMoreRight->isVisible());
        QVERIFY(!lastInSight());

        int notches = 0;
        for (; !lastInSight() && notches < 30; ++notches) {
            const QList<QWidget*> controls = shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            const auto over = std::find_if(controls.begin(), controls.end(), [&](QWidget* control) {
                return controlsInSight(tab, shown).constFirst().first ==
                       QRect(control->mapTo(&tab, QPoint()), control->size());
            });
            turnWheel(*over, -1); // over the first control in sight
            check("after a notch");
        }
        QVERIFY2(lastInSight(), "the wheel reaches the last control");
        QVERIFY(notches > 0);
        QVERIFY(tab.m_pMoreLeft->isVisible());
        QVERIFY(!tab.m_pMoreRight->isVisible());
        turnWheel(tab.m_pMoreLeft, -3); // nothing lies further
        QVERIFY(lastInSight());

        QTest::mouseClick(tab.m_pMoreLeft, Qt::LeftButton);
        check("after the left arrow");
        for (int i = 0; i < 10 && tab.m_pMoreLeft->isVisible(); ++i)
            QTest::mouseClick(tab.m_pMoreLeft, Qt::LeftButton);
        QVERIFY(!tab.m_pMoreLeft->isVisible());
        // At the end the view is full: the control before the first in sight would not fit beside the others.
        const auto viewIsFull = [&] {
            const QRect sight = tab.shownPart();
            const int room = tab.width() - 2 * tab.m_pMoreLeft->width();
            int before = 0; // from the start of the nearest control before it
            int nearest = -1;
            for (const QWidget* control : shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (control->geometry().right() < sight.left() && control->geometry().left() > nearest) {
                    nearest = control->geometry().left();
                    before = sight.left() - nearest;
                }
            }
            QVERIFY2(sight.width() + before > room,
                     qPrintable(QString("%1 + %2 of %3").arg(sight.width()).arg(before).arg(room)));
        };
        QTest::mouseClick(tab.m_pMoreRight, Qt::LeftButton);
        check("after the right arrow");
        QVERIFY(tab.m_pMoreLeft->isVisible());
        for (int i = 0; i < 10 && tab.m_pMoreRight->isVisible(); ++i)
            QTest::mouseClick(tab.m_pMoreRight, Qt::LeftButton);
        QVERIFY(lastInSight());
        viewIsFull();

        shown->hide(); // as a click on the left bar shows another page
        pages[page == 2 ? 3 : 2]->show();
        tab.updateBackground();
        QVERIFY2(!tab.m_pMoreLeft->isVisible(), "another page starts at its start");
    }
};

KZ_TEST_MAIN(RibbonTest)
#include "RibbonTest.moc"
