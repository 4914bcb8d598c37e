#include "controller/DatabasePassword.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

bool askDatabasePassword(const sDBFileInfo& info, const CDataFile* datafile, QWidget* parent)
{
    // Given no stored password, checkPassword() would test that of the open database.
    if (info.accessMode == 0 || info.password.isEmpty())
        return true;

    QString typed;
    if (askPassword(datafile->settings, typed, parent) != CInfoDlg::Accepted)
        return false;
    if (datafile->checkPassword(typed, info.password))
        return true;
    showInfoMessage(translateText("Error"), translateText("Wrong password!"), datafile->settings, parent);
    return false;
}
