#pragma once

#include <QString>

// Everything outside the program that it opens or speaks to. The addresses come from kzdata/services.ini, or from
// the file that the environment variable KZ_SERVICES names.
enum class Service {
    // The maker's pages and endpoints, as complete addresses. Those of folders end with a slash.
    HomePage,
    SetupPage,
    QuickStartPage,
    ChangeLogPage,
    DownloadPage,
    PhilafindPage,
    TemplatesPage,
    Installer,
    UpdateCheck,
    ParsersFolder,
    LayoutsFolder,
    Reports,

    // Not web addresses: an e-mail address, and the folder in which the stamp look-up program is installed.
    SupportMail,
    PhilafindFolder,

    // Public sites, as scheme and host without a final slash.
    EBayCom,
    EBayCoUk,
    EBayFr,
    EBayDe,
    EBayEs,
    EBayIt,
    Amazon,
    Delcampe,
    BidStart,
    Colnect,
    SearchEngine,
    Maps,
};

// The address followed by the path, or an empty text when the service is not configured. Then nothing may be sent,
// opened or waited for, and a command of the user says serviceNotConfiguredText(). Any thread may call this.
QString serviceAddress(Service service, const QString& path = {});

// Translated.
QString serviceNotConfiguredText();

// The file is read once, at the first use. This reads it again.
void reloadServices();

// The map site's search address, which "latitude,longitude" completes; empty without a map site.
QString mapSearchAddress();

// The link to a place on the map, which is also the text form of a location. Without a map site only the
// coordinates remain.
QString genMapUrl(double latitude, double longitude);
