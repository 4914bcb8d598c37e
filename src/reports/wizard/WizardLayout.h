#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

class ReportDocument;

enum class WizardMode { Checklist, Cards };

// What the user chooses in the checklist wizard or the cards wizard.
struct WizardChoices {
    // Both in the order of the wizard's lists.
    enum class TitlePlace { Hidden, Top, Bottom };
    enum class CardLayout { Vertical, Horizontal };

    WizardMode mode = WizardMode::Checklist;
    QList<int> fields; // indexes, at least one
    QString reportName;
    QSizeF pageSize{863.6, 1117.6}; // US Letter, in page units
    int columns = 2;
    int lineHeight = 3; // in steps of the wizard's grid

    // Date and page numbers stand beside the title, and go with it.
    TitlePlace title = TitlePlace::Hidden;
    bool date = false;
    bool pageNumbers = false;

    // Cards only. The pictures are those of the database's last Image List, if it has one.
    int rows = 5;
    CardLayout cardLayout = CardLayout::Vertical;
    int images = 1;
};

// Fills a new report: one block page with the fields, repeated over the first page column by column.
void layOutWizardReport(ReportDocument& report, const WizardChoices& choices);
