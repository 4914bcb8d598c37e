#include "controller/CategoryList.h"
#include "controller/SettingsDlg.h"
#include "controller/manager/DatabaseCardList.h"
#include "controller/manager/DatabaseDetailsBand.h"
#include "designer/window/FieldPalette.h"
#include "designer/window/PagesPanel.h"
#include "designer/window/ReportCreator.h"
#include "editing/categories/CatManagerDlg.h"
#include "reports/ReportDlg.h"
#include "reports/custom/CustomReport.h"
#include "reports/wizard/WizardContentList.h"
#include "structure/TmplEditor.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/shell/TestProgram.h"
#include "views/filters/DataFilterDlg.h"
#include "views/filters/TagsDlg.h"
#include "widgets/Styling.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePopupMenuColumnar.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QScreen>

#include <functional>
#include <memory>

namespace {

// What one control of a window measures.
struct Control {
    QRect place;
    int fontSize;
};

using WindowMaker = std::function<std::unique_ptr<QDialog>(TestCollection&)>;

template <typename Window>
WindowMaker maker()
{
    return [](TestCollection& collection) {
        return std::make_unique<Window>(&collection.data, &collection.settings, nullptr);
    };
}

const std::map<QString, WindowMaker> kWindows{
    {"preferences",
     [](TestCollection& collection) {
         return std::make_unique<CSettingsDlgWin>(&collection.settings, &collection.data, nullptr);
     }},
    {"tag dialog", maker<CTagsDlgWin>()},
    {"filter editor", maker<CDataFilterDlgWin>()},
    {"category manager", maker<CCatManagerDlgWin>()},
    {"report chooser", maker<CReportDlgWin>()},
    {"Choose Report", maker<CCustomReportWin>()},
    {"checklist wizard",
     [](TestCollection& collection) {
         return std::make_unique<CWizardContentListWin>(&collection.data, &collection.settings, WizardMode::Checklist,
                                                        nullptr);
     }},
    {"cards wizard",
     [](TestCollection& collection) {
         return std::make_unique<CWizardContentListWin>(&collection.data, &collection.settings, WizardMode::Cards,
                                                        nullptr);
     }},
};

struct Measured {
    QSize size;
    double ownScale;
    std::vector<Control> controls; // the panel's own children, in the order made
};

Measured measure(const QString& name, double textScale)
{
    TestCollection collection;
    collection.addFullItem("Crown");
    collection.settings.textScale = textScale;
    const std::unique_ptr<QDialog> window = kWindows.at(name)(collection);
    window->show();
    QWidget* panel = window->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    Measured measured{window->size(), textScaleOf(panel, nullptr), {}};
    for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->ensurePolished();
        measured.controls.push_back({child->geometry(), QFontInfo(child->font()).pixelSize()});
    }
    return measured;
}

} // namespace

class WindowScaleTest : public QObject
{
    Q_OBJECT

private slots:
    // The window, the places and sizes of its controls and their texts grow by one factor: the text scale, or what
    // lets the window fit the screen.
    void aWindowOfFixedPlacesGrowsWholeWithTheTextScale_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("textScale");
        for (const auto& [name, make] : kWindows) {
            QTest::newRow(qPrintable(name + ", Large")) << name << 1.5;
            QTest::newRow(qPrintable(name + ", Big")) << name << 2.0;
        }
    }
    void aWindowOfFixedPlacesGrowsWholeWithTheTextScale()
    {
        QFETCH(QString, window);
        QFETCH(double, textScale);
        const Measured normal = measure(window, 1.0);
        const Measured grown = measure(window, textScale);
        QCOMPARE(normal.ownScale, 1.0);

        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const double scale = grown.ownScale;
        QVERIFY(scale > 1.4);
        QVERIFY(scale <= textScale);
        QVERIFY(scale == textScale || grown.size.height() > screen.height() * 0.85 ||
                grown.size.width() > screen.width() * 0.85);
        QVERIFY(grown.size.width() <= screen.width() && grown.size.height() <= screen.height());
        QCOMPARE(grown.size, QSize(qRound(normal.size.width() * scale), qRound(normal.size.height() * scale)));

        QCOMPARE(grown.controls.size(), normal.controls.size());
        int largestNormalFont = 0;
        int largestGrownFont = 0;
        for (size_t i = 0; i < normal.controls.size(); ++i) {
            const QRect before = normal.controls[i].place;
            const QRect after = grown.controls[i].place;
            QVERIFY2(qAbs(after.left() - before.left() * scale) <= 1 && qAbs(after.top() - before.top() * scale) <= 1 &&
                         qAbs(after.width() - before.width() * scale) <= 1,
                     qPrintable(QString("control %1").arg(i)));
            largestNormalFont = std::max(largestNormalFont, normal.controls[i].fontSize);
            largestGrownFont = std::max(largestGrownFont, grown.controls[i].fontSize);
        }
        QVERIFY(qAbs(largestGrownFont - largestNormalFont * scale) <= 1);
    }

    // A window that places its controls anew as it is resized grows whole as well: its size, and the places, sizes and
    // texts of the controls that it places.
    void aWindowThatPlacesItsControlsGrowsWithTheTextScale_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("template editor") << "template editor";
        QTest::newRow("report designer") << "report designer";
    }
    void aWindowThatPlacesItsControlsGrowsWithTheTextScale()
    {
        QFETCH(QString, window);
        struct Shown {
            QSize window;
            double scale;
            std::vector<QSize> sizes; // of the controls placed
            int fontSize;             // of the list that the window is for
        };
        const auto show = [&window](double textScale) {
            TestCollection collection;
            collection.settings.textScale = textScale;
            std::unique_ptr<QDialog> dialog;
            std::vector<QWidget*> placed;
            QWidget* list = nullptr;
            if (window == "template editor") {
                auto* editor = new CTmplEditorWin(&collection.data, &collection.settings, nullptr);
                dialog.reset(editor);
                editor->mainWidget->refreshLists();
                placed = {editor->mainWidget->pageCombo, editor->mainWidget->fieldList};
                list = editor->mainWidget->fieldList;
            } else {
                auto* designer =
                    new CReportCreatorWin(&collection.data, &collection.settings, nullptr, CReportCreator::Report);
                dialog.reset(designer);
                placed = {designer->creator->pagesWidget, designer->creator->fieldTree};
                list = designer->creator->fieldTree;
            }
            dialog->show();
            QWidget* panel = dialog->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            Shown shown{dialog->size(), textScaleOf(panel, nullptr), {}, 0};
            for (QWidget* control : placed)
                shown.sizes.push_back(control->size());
            list->ensurePolished();
            shown.fontSize = QFontInfo(list->font()).pixelSize();
            return shown;
        };
        const Shown normal = show(1.0);
        const Shown big = show(2.0);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(normal.scale, 1.0);
        QVERIFY(big.scale > 1.4 && big.scale <= 2.0);
        QVERIFY(big.window.width() <= screen.width() && big.window.height() <= screen.height());
        QVERIFY(qAbs(big.window.width() - normal.window.width() * big.scale) <= 1);
        for (size_t i = 0; i < normal.sizes.size(); ++i) {
            QVERIFY2(qAbs(big.sizes[i].width() - normal.sizes[i].width() * big.scale) <= 2,
                     qPrintable(QString("control %1").arg(i)));
        }
        QVERIFY(qAbs(big.fontSize - normal.fontSize * big.scale) <= 1);
    }

    // The ribbon and the database manager's page are parts of the main window, and grow with its text.
    void theRibbonAndTheDatabaseManagerGrowWithTheTextScale()
    {
        const auto measure = [](double textScale) {
            TestCollection collection;
            collection.settings.textScale = textScale;
            CTab ribbon(&collection.settings);
            ribbon.applyTextScale();
            ribbon.setFixedHeight(ribbon.heightAtScale(60));
            ribbon.show();
            const DatabaseCardList cards(&collection.settings, nullptr);
            const DatabaseDetailsBand band(&collection.settings, nullptr);
            return std::tuple(textScaleOf(&ribbon, nullptr), QFontInfo(ribbon.m_pRefreshButton->font()).pixelSize(),
                              ribbon.m_pRefreshButton->height(), ribbon.m_pPagesWidget->width(), cards.cell(),
                              band.heightAtScale());
        };
        const auto [normalScale, normalFont, normalHeight, normalWidth, normalCell, normalBand] = measure(1.0);
        const auto [scale, font, height, width, cell, band] = measure(2.0);
        QCOMPARE(normalScale, 1.0);
        QVERIFY(scale > 1.4 && scale <= 2.0);
        QVERIFY(qAbs(font - normalFont * scale) <= 1);
        QVERIFY(qAbs(height - normalHeight * scale) <= 1);
        QVERIFY(width <= QGuiApplication::primaryScreen()->geometry().width());
        QCOMPARE(cell, normalCell * 2);
        QCOMPARE(band, normalBand * 2);
    }

    // The category tree's field menu and the grid header's field list have the rows of the ribbon's sort lists.
    void theTreeAndHeaderMenusGrowWithTheRibbon()
    {
        TestCollection coins;
        QVERIFY(coins.save());
        const TestProgram program(coins.path(), [](CAppSettings& settings) { settings.textScale = 2.0; });
        const AweasomeDropDownComboBox* sortList = program->tab->m_pSortCombo;
        QVERIFY(textScaleOf(program->tab, nullptr) > 1.4);
        for (const AweasomePopupMenuColumnar* menu : {program->catList->m_pPopupMenu, program->fieldListMenu}) {
            QCOMPARE(menu->itemHeight(), sortList->itemHeight());
            QCOMPARE(QFontInfo(menu->itemFont()).pixelSize(), QFontInfo(sortList->font()).pixelSize());
        }
    }

    // The entries that the ribbon's lists and split buttons open grow with its captions, and again from their plain
    // sizes when the text scale changes back; so do those that the card layout menu shows, in rows as high as the
    // Details menu's.
    void theRibbonsMenusGrowWithItsCaptions_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::newRow("sort list") << "sort";
        QTest::newRow("drop-down list") << "layout";
        QTest::newRow("split button") << "details";
        QTest::newRow("card layout menu") << "cards";
    }
    void theRibbonsMenusGrowWithItsCaptions()
    {
        QFETCH(QString, menu);
        TestCollection collection;
        CTab ribbon(&collection.settings);
        const auto rowsOf = [](const AweasomePopupMenuColumnar* popup) {
            return std::pair(popup->itemHeight(), QFontInfo(popup->itemFont()).pixelSize());
        };
        const std::map<QString, std::function<std::pair<int, int>()>> rows{
            {"sort", [&] { return rowsOf(ribbon.m_pSortCombo->popupMenu()); }},
            {"layout", [&] { return rowsOf(ribbon.m_pLayoutList->popupMenu()); }},
            {"details", [&] { return rowsOf(ribbon.m_pDetailsMenu); }},
            {"cards",
             [&] {
                 return std::pair(ribbon.m_pDetailsMenu->itemHeight(),
                                  QFontInfo(ribbon.m_pThumbSetAction->font()).pixelSize());
             }},
        };
        const auto measure = [&](double textScale) {
            collection.settings.textScale = textScale;
            ribbon.applyTextScale();
            return rows.at(menu)();
        };
        const auto [normalHeight, normalFont] = measure(1.0);
        const auto [height, font] = measure(2.0);
        const double scale = textScaleOf(&ribbon, nullptr);
        QVERIFY(scale > 1.4);
        QVERIFY(qAbs(height - normalHeight * scale) <= 1);
        QVERIFY(qAbs(font - normalFont * scale) <= 1);
        QCOMPARE(measure(1.0), std::pair(normalHeight, normalFont));
    }
};

KZ_TEST_MAIN(WindowScaleTest)
#include "WindowScaleTest.moc"
