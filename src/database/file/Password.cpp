#include "database/DataFile.h"

#include "settings/AppSettings.h"

// A password is stored enciphered with itself as the key.

void CDataFile::setPassword(const QString& password)
{
    if (isNoDocument())
        return;
    doc.accessMode = password.isEmpty() ? 0 : 1;
    doc.password = password;
    if (!password.isEmpty())
        CAppSettings::encryptText(doc.password, password);
}

bool CDataFile::checkPassword(const QString& typed, const QString& stored) const
{
    if (stored.isEmpty() && (doc.accessMode == 0 || doc.password.isEmpty()))
        return true;
    QString text = stored.isEmpty() ? doc.password : stored;
    return !typed.isEmpty() && CAppSettings::decryptText(text, typed) && text == typed;
}
