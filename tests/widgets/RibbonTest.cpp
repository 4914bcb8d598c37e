#include "support/TestMain.h"
#include "support/settings/TestSettings.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"

#include <QLabel>

class RibbonTest : public QObject
{
    Q_OBJECT

private slots:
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
};

KZ_TEST_MAIN(RibbonTest)
#include "RibbonTest.moc"
