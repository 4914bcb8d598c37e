#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "reports/custom/CustomReport.h"

void CCollector::wireReports()
{
    bindCommands({
        {reportActions.advanced, &CCollector::OnTACT},
    });
}

void CCollector::OnTACT()
{
    const AutoSavePause pause(*this);
    CCustomReportWin manager(datafile, settings, this);
    manager.report->itemsView = listWidget;
    manager.exec();
}
