#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/IconFont.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomePopupMenu.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr double kFieldMenuGlyphScale = 0.5;

constexpr std::array kEBaySites{"ebay.com", "ebay.co.uk", "ebay.fr", "ebay.de", "ebay.es", "ebay.it"};

// Fills the list with entries of which one is ticked.
QList<AweasomeAction*> addChoices(AweasomeDropDownList* list, const QStringList& names)
{
    auto* group = new QActionGroup(list);
    QList<AweasomeAction*> entries;
    for (const QString& name : names) {
        AweasomeAction* entry = list->addItem(kCheckGlyph, translateText(name) + "  ");
        group->addAction(entry);
        entry->setCheckable(true);
        entry->setChecked(false);
        entries.append(entry);
    }
    return entries;
}

CCollector::ReportActions addReports(AweasomeDropDownList* list)
{
    const auto add = [list](const char* name, const char* remark = nullptr) {
        return list->addItem(translateText(name) + (remark ? " (" + translateText(remark) + ")" : QString()));
    };
    return {
        add("Advanced Report"),
        add("Checklist Wizard"),
        add("Cards Wizard"),
        add("PDF List Report"),
        add("Full report", "for all visible items"),
        add("HTML Report", "browsable collection"),
    };
}

} // namespace

void CCollector::wireCommands()
{
    // The window
    wireLifecycle();
    wireBars();
    wireStyling();

    // The database as a whole
    wireOpening();
    wireSaving();
    wireCreating();

    // Browsing
    wireSelection();
    wireViewEvents();
    wireViewModes();
    wireSearching();
    wireCards();

    // Items and their structure
    wireItems();
    wireStructure();

    // Tools
    wireTools();
    wireMaintenance();

    // Reports and exchange
    wireReports();
    wireCsv();

    // On-line
    wireLookUps();
    wireUpdates();
    wireCloud();
    wireHelp();
}

void CCollector::bindCommands(std::initializer_list<Command> commands)
{
    for (const Command& command : commands) {
        const auto run = [this, handler = command.run] { handler(this); };
        if (command.button)
            connect(command.button, &QAbstractButton::clicked, this, run);
        else
            connect(command.action, &QAction::triggered, this, run);
    }
}

void CCollector::createItemMenu()
{
    itemMenu = new QMenu(translateText("Item"), this);
    const auto entry = [this](const char* caption, const char* suffix = "") {
        return itemMenu->addAction(translateText(caption) + suffix);
    };
    itemActions.edit = entry("Edit");
    itemActions.editSelected = entry("Edit Selected");
    itemActions.updateSelected = entry("Update Selected");
    itemActions.duplicate = entry("Duplicate");
    itemMenu->addSeparator();
    itemActions.print = entry("Print");
    itemActions.saveToHtml = entry("Save to HTML");
    itemActions.exportSelected = entry("Export Selected Items to", " .CSV");
    itemActions.exportVisible = entry("Export Visible Items to", " .CSV");
    itemMenu->addSeparator();
    itemActions.statisticsOfSelected = entry("Calc statistics for selected items");
    itemActions.statisticsOfVisible = entry("Calc statistics for visible items");
    itemMenu->addSeparator();
    itemActions.remove = entry("Delete");
    itemMenu->addSeparator();
    itemActions.findOnDelcampe = entry("Find on Delcampe");

    QMenu* ebayMenu = itemMenu->addMenu(translateText("Find on eBay"));
    for (size_t site = 0; site < kEBaySites.size(); ++site)
        itemActions.findOnEBay[site] = ebayMenu->addAction(kEBaySites[site]);

    itemActions.findOnAmazon = new QAction(translateText("Find on Amazon"), this);
    itemActions.philafind = new QAction(translateText("Philafind"), this);
    itemActions.findOnSW = new QAction(translateText("Find on SW"), this);
    itemActions.addByKey = new QAction(this);
    itemActions.addWebByKey = new QAction(this);
}

void CCollector::createRibbonMenus()
{
    styleActions = addChoices(tab->m_pStyleList, settings->appstyle->schemeNames);
    layoutActions = addChoices(tab->m_pLayoutList, {"Horizontal", "Vertical", "Combined layout", "Vertical Split"});
    reportActions = addReports(tab->m_pReportList);

    // These two have no parent, which would hand them its style sheet and its position.
    m_ownedFieldListMenu = std::make_unique<AweasomePopupMenuColumnar>();
    fieldListMenu = m_ownedFieldListMenu.get();
    fieldListMenu->setMenuName("fieldListMenu");
    fieldListMenu->setIconScale(kFieldMenuGlyphScale);
    fieldListMenu->setGlyphSizeFollowsScale(true);
    fieldListMenu->setExclusive(false);

    m_ownedThumbSelMenu = std::make_unique<AweasomePopupMenu>();
    thumbSelMenu = m_ownedThumbSelMenu.get();
    thumbSelMenu->setItemStyle(true);
    thumbSelMenu->copyStyleFrom(tab->m_pStyleList->popupMenu());
}

// The modifiers are read from the event: a window manager may swallow the release of Alt.
void CCollector::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers held = event->modifiers();

    QAction* command = nullptr;
    if (key == Qt::Key_N && held.testFlag(Qt::ControlModifier)) {
        if (held.testFlag(Qt::ShiftModifier))
            command = itemActions.addWebByKey;
        else
            command = held.testFlag(Qt::AltModifier) ? itemActions.duplicate : itemActions.addByKey;
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        command = itemActions.remove;
    } else if (key == Qt::Key_A && held.testFlag(Qt::AltModifier)) {
        command = itemActions.addByKey;
    }

    // Behind the database manager a database may be open, but its items are out of sight.
    if (command && command->isEnabled() && !datafile->isNoDocument() && dbManagerTopBar->isHidden())
        command->trigger();
    else
        QWidget::keyPressEvent(event);
}
