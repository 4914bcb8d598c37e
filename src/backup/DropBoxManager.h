#pragma once

#include "dialogs/NotAvailable.h"
#include "settings/Translation.h"

class CDataFile;

// The program's side of cloud synchronisation. This version has no cloud client, so every request ends in error().
class CDropBoxManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void init(CDataFile* database) { m_database = database; }
    void setAuthCode(const QString& code) { m_authCode = code; }
    void requestAccessToken(const QString& authCode, bool wait);
    void uploadDatabase();
    // Gives up the authorisation that was begun.
    void cancelConnect() { m_authCode.clear(); }

signals:
    void complite(const QString& message);
    void error(const QString& message);
    void signalTokenExpired(const QString& link);
    void progressDropBoxManager(double value);
    void setAdvString(const QString& text);

private:
    CDataFile* m_database = nullptr;
    QString m_authCode;
};

// Stands for the window that takes a database from the cloud.
class CDropBoxManagerDlgWin : public NotAvailableWindow
{
public:
    CDropBoxManagerDlgWin(CAppSettings* settings, QWidget* parent)
        : NotAvailableWindow(translateText("Dropbox"), settings, parent)
    {
    }
};
