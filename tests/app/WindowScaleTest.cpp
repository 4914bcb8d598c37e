#include "backup/BackupManagerDlg.h"
#include "controller/CategoryList.h"
#include "controller/SettingsDlg.h"
#include "controller/manager/DatabaseCardList.h"
#include "controller/manager/DatabaseDetailsBand.h"
#include "designer/PaperSizeDlg.h"
#include "designer/TextDlg.h"
#include "designer/editor/PageEditor.h"
#include "designer/window/FieldPalette.h"
#include "designer/window/PagesPanel.h"
#include "designer/window/ReportCreator.h"
#include "dialogs/ColorDialog.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "editing/ReplaceFieldDialog.h"
#include "editing/authors/PersonsDlg.h"
#include "editing/categories/CatManagerDlg.h"
#include "editing/entry/EntryDlg.h"
#include "editing/fields/FormulaDlg.h"
#include "newcollection/CollectionTemplate.h"
#include "newcollection/DBCreatorManager.h"
#include "newcollection/LoadTemplateDlg.h"
#include "newcollection/NewFileDlg.h"
#include "reports/ReportDlg.h"
#include "reports/cards/CardsManager.h"
#include "reports/cards/QuickCards.h"
#include "reports/csv/CsvTransferDlg.h"
#include "reports/custom/CustomReport.h"
#include "reports/wizard/WizardContentList.h"
#include "stats/ScriptDlg.h"
#include "structure/CurSettingsDlg.h"
#include "structure/DBStructureDlg.h"
#include "structure/TmplEditor.h"
#include "structure/editor/TEFieldDlg.h"
#include "structure/editor/TEPageDlg.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/editing/EntryForm.h"
#include "support/shell/TestProgram.h"
#include "views/filters/DataFilterDlg.h"
#include "views/filters/TagsDlg.h"
#include "views/layouts/LayoutManagerDlg.h"
#include "views/preview/TemplatesSubSetting.h"
#include "widgets/PasswordLineEdit.h"
#include "widgets/ScrollArea.h"
#include "widgets/Styling.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePopupMenuColumnar.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QWebEngineView>

#include <functional>
#include <limits>
#include <memory>

namespace {

// What one control of a window measures.
struct Control {
    QRect place;
    int fontSize;
    QString name;       // its class and text
    bool inRow = false; // moved from the panel into the row of buttons below its scrolling content
};

QString nameOf(const QWidget* control)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    return QString(control->metaObject()->className()) + ' ' + text;
}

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
    {"Create New",
     [](TestCollection& collection) {
         static sCollectionTemplate chosen;
         return std::make_unique<CDBCreatorManagerWin>(&chosen, &collection.settings, nullptr);
     }},
    {"New Collection",
     [](TestCollection& collection) {
         return std::make_unique<CNewFileDlgWin>(&collection.data, &collection.settings, nullptr,
                                                 CNewFileDlg::Mode::BuiltInType);
     }},
    {"CSV export options",
     [](TestCollection& collection) {
         return std::make_unique<CCSVTransferDlgWin>(&collection.settings, nullptr, CCSVTransferDlg::Mode::Export);
     }},
    {"CSV import options",
     [](TestCollection& collection) {
         return std::make_unique<CCSVTransferDlgWin>(&collection.settings, nullptr, CCSVTransferDlg::Mode::Import);
     }},
    {"Page Setup",
     [](TestCollection& collection) {
         return std::make_unique<CPaperSizeDlgWin>(&collection.settings, nullptr, CPaperSizeDlg::Variant::Paper);
     }},
    {"Backup Manager", maker<CBackupManagerDlgWin>()},
    {"page name",
     [](TestCollection& collection) { return std::make_unique<CTEPageDlgWin>(&collection.settings, nullptr); }},
    {"currency and date settings", maker<CCurSettingsDlgWin>()},
    {"authors manager",
     [](TestCollection& collection) {
         return std::make_unique<CPersonsDlgWin>(nullptr, &collection.settings, &collection.data);
     }},
    {"formula editor",
     [](TestCollection& collection) {
         return std::make_unique<CFormulaDlgWin>(&collection.data, &collection.settings, TestCollection::Total,
                                                 nullptr);
     }},
    {"text style", maker<CTextDlgWin>()},
    {"Database Settings", maker<CDBStructureDlgWin>()},
    {"field properties", maker<CTEFieldDlgWin>()},
    {"Layout Manager", maker<CLayoutManagerDlgWin>()},
    {"Quick cards creator", maker<CThumbnailSettingWin>()},
    {"Cards Manager", maker<CCManagerThumbnailDlgWin>()},
    {"Replace in fields",
     [](TestCollection& collection) { return std::make_unique<CReplaceFieldDialogWin>(&collection.data, nullptr); }},
    {"preview zone settings",
     [](TestCollection& collection) {
         static QMap<QString, QString> stored;
         return std::make_unique<CTemplatesSubSettingWin>(&collection.data, &stored, "left", "Default", "default",
                                                          nullptr);
     }},
    // Windows whose few controls stand on the window itself.
    {"progress window",
     [](TestCollection& collection) {
         auto window = std::make_unique<CProgressDialog>("Loading database...", "Cancel", 0, 100);
         window->applyStandardLook(&collection.settings, CProgressDialog::Cancel::Offered);
         window->setAdvStr("Crown");
         return window;
     }},
    {"colour picker",
     [](TestCollection& collection) { return std::make_unique<CColorDialog>(&collection.settings, false, nullptr); }},
    {"statistics script",
     [](TestCollection& collection) {
         static CSDLItem item;
         return std::make_unique<CScriptDlgWin>(&collection.settings, &item, nullptr);
     }},
};

// The part of a widget that its window shows, in the window's coordinates: its rectangle, cut by those of the widgets
// that hold it (a scroll area's view among them) and by the window's.
QRect shownPart(const QWidget* widget)
{
    const QWidget* window = widget->window();
    QRect part(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget* holder = widget->parentWidget(); holder && holder != window; holder = holder->parentWidget())
        part &= QRect(holder->mapTo(window, QPoint()), holder->size());
    return part & window->rect();
}

// Whether the window shows the width of `place`, a part of `widget` in the window's coordinates, whole across, at
// whatever height its content is scrolled to.
bool shownAcross(const QWidget* widget, const QRect& place)
{
    const QWidget* window = widget->window();
    for (const QWidget* holder = widget; holder != window; holder = holder->parentWidget()) {
        const int left = holder->mapTo(window, QPoint()).x();
        if (place.left() < left || place.right() >= left + holder->width())
            return false;
    }
    return place.left() >= 0 && place.right() < window->width();
}

// The buttons that close a window or act on what it holds as a whole.
const QStringList kOwnButtons{"Ok", "Cancel", "Done", "Save", "Close", "Restore", "Create", "Print", "PDF"};

// What of a window is cut off, shown or out of the screen: its own buttons that are not whole in view, and the texts of
// its lists, columns and their captions that are not whole across.
QStringList cutOffIn(const QWidget* window)
{
    QStringList cut;
    const QRect onScreen(window->mapToGlobal(QPoint()), window->size());
    if (!window->screen()->geometry().contains(onScreen))
        cut << QString("the window at %1,%2 %3x%4")
                   .arg(onScreen.x())
                   .arg(onScreen.y())
                   .arg(onScreen.width())
                   .arg(onScreen.height());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QRect place(widget->mapTo(window, QPoint()), widget->size());
        if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget)) {
            if (kOwnButtons.contains(static_cast<const QAbstractButton*>(widget)->text()) && shownPart(widget) != place)
                cut << "button " + static_cast<const QAbstractButton*>(widget)->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            if (!label->wordWrap() && label->text().count('\n') == 0 && label->alignment().testFlag(Qt::AlignLeft) &&
                (width > label->contentsRect().width() || !shownAcross(label, QRect(place.topLeft(), QSize(width, 1)))))
                cut << "label " + label->text();
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            const auto* list = qobject_cast<const QListView*>(view);
            if (list && list->viewMode() == QListView::IconMode)
                continue; // its captions wrap under the pictures
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < std::min(model->rowCount(), 12); ++row) {
                const QModelIndex index = model->index(row, 0);
                const QString text = index.data().toString();
                const QRect item = view->visualRect(index);
                if (text.isEmpty() || !item.intersects(view->viewport()->rect()))
                    continue;
                const int icon = index.data(Qt::DecorationRole).isNull() ? 0 : view->iconSize().width();
                const QRect needed(view->viewport()->mapTo(window, item.topLeft()),
                                   QSize(icon + view->fontMetrics().horizontalAdvance(text), 1));
                if (!shownAcross(view->viewport(), needed))
                    cut << "row " + text;
            }
        }
    }
    return cut;
}

// The smallest text that the panel shows.
int smallestFontIn(const QWidget* panel)
{
    int smallest = std::numeric_limits<int>::max();
    QWidgetList inside = panel->findChildren<QWidget*>();
    inside.append(const_cast<QWidget*>(panel));
    for (QWidget* shown : qAsConst(inside)) {
        // The corners that hold a scroll area's bars show no text.
        if ((shown != panel && !shown->isVisibleTo(panel)) || qobject_cast<QScrollBar*>(shown) ||
            shown->objectName().endsWith(QLatin1String("container")))
            continue;
        shown->ensurePolished();
        if (qEnvironmentVariableIsSet("KZDBG") && QFontInfo(shown->font()).pixelSize() < 24)
            qWarning() << shown << shown->parent() << QFontInfo(shown->font()).pixelSize();
        smallest = std::min(smallest, QFontInfo(shown->font()).pixelSize());
    }
    return smallest;
}

// The screen's room that a window may take, as the windows measure it.
QSize roomOf(const QWidget* window)
{
    return roomOnScreen(window);
}

struct Measured {
    QSize size;
    QSize panelSize;
    double ownScale;
    int smallestFont;
    QSize room;
    std::vector<Control> controls; // the panel's own children, in the order made
};

Measured measure(const QString& name, double textScale)
{
    TestCollection collection;
    collection.addFullItem("Crown");
    collection.settings.textScale = textScale;
    const std::unique_ptr<QDialog> window = kWindows.at(name)(collection);
    window->show();
    const QWidget* panel = window->findChild<DialogPanel*>();
    if (!panel)
        panel = window.get();
    Measured measured{window->size(),        panel->size(),        textScaleOf(panel, nullptr),
                      smallestFontIn(panel), roomOf(window.get()), {}};
    for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->ensurePolished();
        measured.controls.push_back({child->geometry(), QFontInfo(child->font()).pixelSize(), nameOf(child)});
    }
    for (const QWidget* strip : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (panel == window.get() || strip == panel || strip->isAncestorOf(panel) ||
            qobject_cast<const QScrollArea*>(strip))
            continue;
        measured.panelSize.rheight() += strip->height();
        for (QWidget* child : strip->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            measured.controls.push_back({child->geometry(), QFontInfo(child->font()).pixelSize(), nameOf(child), true});
    }
    return measured;
}

} // namespace

class WindowScaleTest : public QObject
{
    Q_OBJECT

private slots:
    // The window's content, the places and sizes of its controls and every text in it grow by the text scale. The
    // window takes no more than the room that its screen has, and its content scrolls where it needs more.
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
        QCOMPARE(grown.ownScale, textScale);

        QVERIFY2(fitsWithin(grown.size, grown.room),
                 qPrintable(QString("%1 x %2").arg(grown.size.width()).arg(grown.size.height())));
        const QSize wanted(qRound(normal.size.width() * textScale), qRound(normal.size.height() * textScale));
        // A window too wide for its screen at this scale places its controls closer, to fit across; they keep their
        // grown sizes and texts.
        const bool placedCloser = wanted.width() > grown.room.width() && grown.panelSize.width() < wanted.width();
        if (placedCloser) {
            QVERIFY2(grown.panelSize.width() < grown.room.width(),
                     qPrintable(QString::number(grown.panelSize.width())));
            std::vector<Control> left = grown.controls;
            for (const Control& before : normal.controls) {
                const auto after = std::find_if(left.begin(), left.end(),
                                                [&](const Control& control) { return control.name == before.name; });
                QVERIFY2(after != left.end(), qPrintable(before.name));
                QVERIFY2(after->place.height() >= before.place.height() * textScale - 1, qPrintable(before.name));
                QVERIFY2(qAbs(after->fontSize - before.fontSize * textScale) <= 1, qPrintable(before.name));
                left.erase(after);
            }
            QVERIFY(left.empty());
            return;
        }
        QCOMPARE(grown.panelSize, wanted);
        if (fitsWithin(wanted, grown.room))
            QCOMPARE(grown.size, wanted);

        QCOMPARE(grown.controls.size(), normal.controls.size());
        // What moved into the row below the scrolling content keeps its grown size, and the rest their grown places.
        std::vector<Control> onPanel;
        std::vector<Control> inRow;
        for (const Control& control : grown.controls)
            (control.inRow ? inRow : onPanel).push_back(control);
        size_t next = 0;
        for (size_t i = 0; i < normal.controls.size(); ++i) {
            const QRect before = normal.controls[i].place;
            const auto moved = std::find_if(inRow.begin(), inRow.end(), [&](const Control& control) {
                return control.name == normal.controls[i].name;
            });
            if (moved != inRow.end()) {
                QVERIFY2(moved->place.width() >= before.width() * textScale - 1, qPrintable(moved->name));
                inRow.erase(moved);
                continue;
            }
            QVERIFY(next < onPanel.size());
            const QRect after = onPanel[next++].place;
            // A button may widen further to fit its grown text.
            QVERIFY2(qAbs(after.left() - before.left() * textScale) <= 1 &&
                         qAbs(after.top() - before.top() * textScale) <= 1 &&
                         after.width() >= before.width() * textScale - 1,
                     qPrintable(QString("control %1 at %2, %3, %4 x %5")
                                    .arg(i)
                                    .arg(after.left())
                                    .arg(after.top())
                                    .arg(after.width())
                                    .arg(after.height())));
        }
        // The zones' tiles take the application's font again once shown; they draw their captions at their own
        // height, which grows.
        if (window == "Layout Manager")
            return;
        QVERIFY2(qAbs(grown.smallestFont - normal.smallestFont * textScale) <= 1,
                 qPrintable(QString("%1 px at %2 px").arg(grown.smallestFont).arg(normal.smallestFont)));
    }

    // Every window opens at Big with its buttons whole in view, on its screen, and the texts of its lists and of
    // their captions whole across; what does not fit is content, which scrolls.
    void aWindowAtBigShowsItsButtonsAndLabelsWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const auto& [name, make] : kWindows)
            QTest::newRow(qPrintable(name)) << name;
        for (const char* name : {"report designer", "cards designer", "template editor"})
            QTest::newRow(name) << QString(name);
    }
    void aWindowAtBigShowsItsButtonsAndLabelsWhole()
    {
        QFETCH(QString, window);
        TestCollection collection;
        collection.addFullItem("Crown");
        collection.settings.textScale = 2.0;
        std::unique_ptr<QDialog> dialog;
        if (window == "report designer" || window == "cards designer") {
            const auto mode = window == "report designer" ? CReportCreator::Report : CReportCreator::Cards;
            dialog = std::make_unique<CReportCreatorWin>(&collection.data, &collection.settings, nullptr, mode);
        } else if (window == "template editor") {
            auto* editor = new CTmplEditorWin(&collection.data, &collection.settings, nullptr);
            dialog.reset(editor);
            editor->mainWidget->refreshLists();
        } else {
            dialog = kWindows.at(window)(collection);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY2(cutOffIn(dialog.get()).isEmpty(), qPrintable(cutOffIn(dialog.get()).join(", ")));
        // A strip of buttons below scrolling content takes no more room above its row than below it: the blank
        // between the content and the row scrolls with the content.
        const QWidget* panel = dialog->findChild<DialogPanel*>();
        for (const QWidget* strip : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!panel || strip == panel || strip->isAncestorOf(panel) || qobject_cast<const QScrollArea*>(strip) ||
                !strip->findChild<QAbstractButton*>())
                continue;
            QRect row;
            for (const QWidget* control : strip->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                row |= control->geometry();
            QVERIFY2(
                row.top() <= strip->height() - 1 - row.bottom() + 1,
                qPrintable(
                    QString("%1 px above the row, %2 below").arg(row.top()).arg(strip->height() - 1 - row.bottom())));
        }
    }

    // A window that places its controls anew as it is resized grows whole as well: its size, as far as its screen has
    // room, and the places, sizes and texts of the controls that it places.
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
            QSize room;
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
            const auto* panel = dialog->findChild<DialogPanel*>();
            Shown shown{dialog->size(), roomOf(dialog.get()), textScaleOf(panel, nullptr), {}, 0};
            for (QWidget* control : placed)
                shown.sizes.push_back(control->size());
            list->ensurePolished();
            shown.fontSize = QFontInfo(list->font()).pixelSize();
            return shown;
        };
        const Shown normal = show(1.0);
        const Shown big = show(2.0);
        QCOMPARE(normal.scale, 1.0);
        QCOMPARE(big.scale, 2.0);
        QVERIFY(fitsWithin(big.window, big.room));
        // A window that scrolls keeps room for the scroll bar beside its content.
        QVERIFY(big.window.width() >= std::min(normal.window.width() * 2, big.room.width()) - 1);
        // Where the screen holds less than the window wants, what the window shares out among its panels is less.
        const bool whole = big.window.width() >= normal.window.width() * 2;
        for (size_t i = 0; i < normal.sizes.size(); ++i) {
            QVERIFY2(whole ? qAbs(big.sizes[i].width() - normal.sizes[i].width() * 2) <= 2
                           : big.sizes[i].width() > normal.sizes[i].width(),
                     qPrintable(QString("control %1: %2 at %3 in %4 of %5")
                                    .arg(i)
                                    .arg(big.sizes[i].width())
                                    .arg(normal.sizes[i].width())
                                    .arg(big.window.width())
                                    .arg(normal.window.width())));
        }
        QVERIFY(qAbs(big.fontSize - normal.fontSize * 2) <= 1);
    }

    // The entry dialog's text is as large as the settings say on every screen: where the screen has less room than the
    // grown window wants, the window takes what there is and the item's page scrolls.
    void theEntryDialogKeepsItsTextSizeAndScrolls_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::newRow("Normal") << 1.0;
        QTest::newRow("Big") << 2.0;
    }
    void theEntryDialogKeepsItsTextSizeAndScrolls()
    {
        QFETCH(double, textScale);
        struct Shown {
            double scale = 0;
            QSize window, room, page, view;
            QSize scrollRange;
            int captionFont = 0;
        };
        const auto open = [](double scale) {
            TestCollection collection;
            slinedata* record = collection.addFullItem("Crown");
            collection.settings.textScale = scale;
            CEntryDlgWin window(nullptr, &collection.storage, &collection.settings, false);
            window.content->updateLayout1(&collection.data);
            window.content->updateLayout(record, 0, CEntryDlg::Mode::Edit);
            window.fitToContent();
            Shown shown;
            DialogDriver driver;
            driver.expect(inEntryForm([&shown, &window](CEntryDlg& form) {
                shown = {textScaleOf(&form, nullptr),
                         window.size(),
                         roomOnScreen(&window),
                         form.pageStack->size(),
                         form.scrollArea->viewport()->size(),
                         {form.scrollArea->horizontalScrollBar()->maximum(),
                          form.scrollArea->verticalScrollBar()->maximum()},
                         QFontInfo(form.okButton->font()).pixelSize()};
                form.OnCancel();
            }));
            window.execOnScreen();
            return shown;
        };
        const Shown normal = open(1.0);
        const Shown grown = open(textScale);
        QCOMPARE(grown.scale, textScale);
        QVERIFY(qAbs(grown.captionFont - normal.captionFont * textScale) <= 1);
        QVERIFY2(fitsWithin(grown.window, grown.room),
                 qPrintable(QString("%1 x %2").arg(grown.window.width()).arg(grown.window.height())));
        // Every part of the item's page can be scrolled to, and only a page larger than its room scrolls.
        QCOMPARE(grown.scrollRange, (grown.page - grown.view).expandedTo({0, 0}));
    }

    // The on-line templates' window grows with the text as far as its screen has room, and so does the page it shows,
    // which scrolls in its view.
    void theTemplateBrowserGrowsWithItsPage()
    {
        const auto open = [](double scale) {
            TestCollection collection;
            collection.settings.textScale = scale;
            sCollectionTemplate chosen;
            CLoadTemplateDlgWin window(&chosen, &collection.settings, nullptr);
            window.show();
            return std::tuple(window.size(), roomOf(&window), window.mainWidget->view->zoomFactor(),
                              window.mainWidget->view->size());
        };
        const auto [normal, normalRoom, normalZoom, normalView] = open(1.0);
        const auto [big, room, zoom, view] = open(2.0);
        QCOMPARE(normalZoom, 1.0);
        QCOMPARE(zoom, 2.0);
        QCOMPARE(big, (normal * 2).boundedTo(room));
        QCOMPARE(view, big);
    }

    // The designer's page, as what the user knows as 100%, grows with the text, and so do the limits of its zoom.
    void theDesignersPageGrowsWithTheText_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::newRow("Large") << 1.5;
        QTest::newRow("Big") << 2.0;
    }
    void theDesignersPageGrowsWithTheText()
    {
        QFETCH(double, textScale);
        const auto zoomAt = [](double scale) {
            TestCollection collection;
            collection.settings.textScale = scale;
            CReportCreatorWin designer(&collection.data, &collection.settings, nullptr, CReportCreator::Report);
            CReportPE* page = designer.creator->pageEditor;
            const double shown = page->pageTransform().m11();
            for (int step = 0; step < 30; ++step)
                page->OnZoomIn();
            const double largest = page->pageTransform().m11();
            page->OnZoomNormal();
            return std::tuple(shown, largest, page->pageTransform().m11());
        };
        const auto [normal, normalLargest, normalAgain] = zoomAt(1.0);
        const auto [grown, grownLargest, grownAgain] = zoomAt(textScale);
        QCOMPARE(normalAgain, normal);
        QCOMPARE(grownAgain, grown);
        QCOMPARE(grown, normal * textScale);
        QCOMPARE(grownLargest, normalLargest * textScale);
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
        QCOMPARE(scale, 2.0);
        QVERIFY(qAbs(font - normalFont * scale) <= 1);
        QVERIFY(qAbs(height - normalHeight * scale) <= 1);
        QVERIFY(width >= normalWidth);
        QCOMPARE(cell, normalCell * 2);
        QCOMPARE(band, normalBand * 2);
    }

    // A ribbon page wider than the ribbon at Big scrolls sideways to its last control, and the ribbon grows by the
    // scroll bar, so that no control is cut at the bottom; a page that fits shows no bar.
    void aRibbonPageWiderThanTheRibbonScrolls_data()
    {
        QTest::addColumn<int>("ribbonWidth");
        QTest::newRow("narrower than the page") << 900;
        QTest::newRow("wide enough") << 3000;
    }
    void aRibbonPageWiderThanTheRibbonScrolls()
    {
        QFETCH(int, ribbonWidth);
        TestCollection collection;
        collection.settings.textScale = 2.0;
        CTab ribbon(&collection.settings);
        ribbon.applyTextScale();
        ribbon.resize(ribbonWidth, 10);
        ribbon.setFixedHeight(ribbon.heightAtScale(60));
        ribbon.show();
        QTRY_COMPARE(ribbon.width(), ribbonWidth);
        const QScrollBar* sideways = ribbon.m_pPagesScroller->horizontalScrollBar();
        const QWidget* shown = ribbon.m_pPagesScroller->viewport();
        const bool narrow = ribbonWidth < 1000;
        QCOMPARE(sideways->isVisible(), narrow);
        QCOMPARE(shown->height(), 120); // the strip keeps its height
        int right = 0;
        for (const QWidget* control : ribbon.m_pHomePage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            right = std::max(right, control->mapTo(ribbon.m_pPagesWidget, QPoint(control->width(), 0)).x());
        // The range follows the pages as the scroll area hears of their size.
        QTRY_VERIFY2(right <= shown->width() + sideways->maximum(), qPrintable(QString::number(right)));
        QTRY_COMPARE(sideways->maximum() > 0, narrow);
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

    // The warning of a password box that refused a key shows its text at the size that the settings give.
    void thePasswordWarningGrowsWithTheText()
    {
        const auto warningFont = [](double scale) {
            TestCollection collection;
            collection.settings.textScale = scale;
            QWidget window;
            CPasswordLineEdit edit(&collection.settings, &window);
            window.show();
            QTest::keyClick(&edit, Qt::Key_Exclam, Qt::NoModifier);
            auto* box = edit.findChild<QMessageBox*>();
            if (!box)
                return std::pair(0, 0);
            const auto* text = box->findChild<QLabel*>("qt_msgbox_label");
            const auto* ok = box->findChild<QPushButton*>();
            const std::pair fonts(QFontInfo(text->font()).pixelSize(), QFontInfo(ok->font()).pixelSize());
            box->close();
            return fonts;
        };
        const auto [normalText, normalButton] = warningFont(1.0);
        const auto [text, button] = warningFont(2.0);
        QVERIFY(normalText > 0);
        QVERIFY2(qAbs(text - normalText * 2) <= 1, qPrintable(QString("%1 px at %2 px").arg(text).arg(normalText)));
        QVERIFY(qAbs(button - normalButton * 2) <= 1);
    }

    // The status lines show at the text size, and cover none of the ribbon's controls: right of them while they fit
    // there, and in the window's lower right corner when they do not.
    void statusLinesGrowAndCoverNoControl_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::addColumn<QString>("text");
        const QString written = "Backup of Sample Stamps written: /home/someone/Documents/Backups/Stamps.kz.backup";
        QTest::newRow("a short line, Normal") << 1.0 << "Item deleted";
        QTest::newRow("a path, Normal") << 1.0 << written;
        QTest::newRow("a short line, Big") << 2.0 << "Item deleted";
        QTest::newRow("a path, Big") << 2.0 << written;
    }
    void statusLinesGrowAndCoverNoControl()
    {
        QFETCH(double, textScale);
        QFETCH(QString, text);
        TestCollection coins;
        QVERIFY(coins.save());
        const TestProgram program(coins.path(),
                                  [textScale](CAppSettings& settings) { settings.textScale = textScale; });
        program.window().showMaximized();
        QTRY_VERIFY(program.window().isMaximized());
        CStatusWidget* status = program->stat;
        status->messages.clear();
        status->addMessage(text);

        QCOMPARE(status->rowHeight(), qRound(CStatusWidget::lineHeight * textScale));
        const QRect shown(status->mapTo(program.operator->(), QPoint()), status->size());
        QVERIFY(program->rect().contains(shown));
        const QRect plate = status->plates().value(0).translated(shown.topLeft());
        QVERIFY2(shown.contains(plate), qPrintable(QString("%1,%2 %3x%4 in %5,%6 %7x%8")
                                                       .arg(plate.x())
                                                       .arg(plate.y())
                                                       .arg(plate.width())
                                                       .arg(plate.height())
                                                       .arg(shown.x())
                                                       .arg(shown.y())
                                                       .arg(shown.width())
                                                       .arg(shown.height())));
        for (const QWidget* control : program->tab->findChildren<QWidget*>()) {
            if (!control->isVisible() ||
                !control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
                continue;
            const QRect place(control->mapTo(program.operator->(), QPoint()), control->size());
            QVERIFY2(!place.intersects(shown), qPrintable(control->metaObject()->className()));
        }
    }

    // The designer's status line covers neither Save nor Close, nor leaves its panel, with a short line or a path.
    void theDesignersStatusLineCoversNoButton_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::addColumn<QString>("text");
        const QString saved = "Report saved: /home/someone/Documents/Bravik CuratorixSuite Docs/Coins/reports/Mine.kzr";
        QTest::newRow("a short line, Normal") << 1.0 << "Report saved: Mine.kzr";
        QTest::newRow("a path, Normal") << 1.0 << saved;
        QTest::newRow("a short line, Big") << 2.0 << "Report saved: Mine.kzr";
        QTest::newRow("a path, Big") << 2.0 << saved;
    }
    void theDesignersStatusLineCoversNoButton()
    {
        QFETCH(double, textScale);
        QFETCH(QString, text);
        TestCollection collection;
        collection.settings.textScale = textScale;
        CReportCreatorWin designer(&collection.data, &collection.settings, nullptr, CReportCreator::Report);
        designer.show();
        CStatusWidget* status = designer.creator->statusLine;
        status->addMessage(text);
        const QWidget* panel = status->parentWidget();
        QVERIFY(panel->rect().contains(status->geometry()));
        QCOMPARE(status->rowHeight(), qRound(CStatusWidget::lineHeight * textScale));
        int buttons = 0;
        for (const QPushButton* button : panel->findChildren<QPushButton*>()) {
            if (button->text() != "Save" && button->text() != "Close")
                continue;
            ++buttons;
            QVERIFY2(!button->geometry().intersects(status->geometry()), qPrintable(button->text()));
        }
        QCOMPARE(buttons, 2);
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
