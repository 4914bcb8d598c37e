#include "backup/DropBoxManager.h"

void CDropBoxManager::requestAccessToken(const QString&, bool)
{
    emit error(notAvailableText());
}

void CDropBoxManager::uploadDatabase()
{
    emit error(notAvailableText());
}
