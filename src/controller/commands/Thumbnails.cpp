#include "controller/Collector.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "dialogs/ProgressDialog.h"
#include "settings/Translation.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

// The time, with a random number above it that tells apart the stamps of one millisecond.
qint64 newIconStamp()
{
    constexpr int kRandomShift = 24;
    constexpr int kRandomLimit = 0x8000;
    return QDateTime::currentMSecsSinceEpoch() +
           (qint64(QRandomGenerator::global()->bounded(kRandomLimit)) << kRandomShift);
}

} // namespace

void CCollector::addThumbToCash(bool newUid)
{
    CProgressDialog progress(translateText("Updating Icons...") + "...", {}, 0, 100, this);
    progress.applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
    progress.showAndPaint();

    if (newUid) {
        m_pStorage->clearThumbnailCache();
        const int iconField = datafile->fieldIndexByType(FIELD_ICON);
        for (const auto& record : doc->records)
            record->setIconStamp(iconField, newIconStamp());
    }
    m_pStorage->prepareAllThumbnails(&progress);
}
