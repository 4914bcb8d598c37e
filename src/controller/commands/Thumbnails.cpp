#include "controller/Collector.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "dialogs/ProgressDialog.h"
#include "settings/Translation.h"

void CCollector::addThumbToCash(bool newUid)
{
    CProgressDialog progress(translateText("Updating Icons...") + "...", {}, 0, 100, this);
    progress.applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
    progress.showAndPaint();

    if (newUid) {
        m_pStorage->clearThumbnailCache();
        const int iconField = datafile->fieldIndexByType(FIELD_ICON);
        for (const auto& record : doc->records)
            record->setIconStamp(iconField, sIconValue::freshStamp());
    }
    m_pStorage->prepareAllThumbnails(&progress);
}
