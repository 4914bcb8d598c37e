#include "settings/Services.h"

#include "settings/Translation.h"
#include "support/NumberText.h"

#include <QCoreApplication>
#include <QMap>
#include <QMutex>
#include <QSettings>

#include <optional>

namespace {

enum class Form { Web, Verbatim };

struct ServiceRow {
    Service service;
    const char* key;
    const char* path = "";
    Form form = Form::Web;
};

constexpr ServiceRow kServices[] = {
    {Service::HomePage, "maker/website", "/"},
    {Service::SetupPage, "maker/website", "/setup.html"},
    {Service::QuickStartPage, "maker/website", "/quick-start"},
    {Service::ChangeLogPage, "maker/website", "/curatorixsuite-log.html"},
    {Service::TemplatesPage, "maker/website", "/kztemplates/"},
    {Service::Installer, "maker/website", "/files/SetupBravikKZ.exe"},
    {Service::UpdateCheck, "maker/updates", "/kzupd2.php"},
    {Service::ParsersFolder, "maker/updates", "/kz/desk-parsers/3/"},
    {Service::LayoutsFolder, "maker/updates", "/kz/layouts3/"},
    {Service::Reports, "maker/reports", "/reports/breakpad.php"},
    {Service::DownloadPage, "maker/downloadPage"},
    {Service::SupportMail, "maker/supportMail", "", Form::Verbatim},
    {Service::PhilafindPage, "philafind/page"},
    {Service::PhilafindFolder, "philafind/folder", "", Form::Verbatim},
    {Service::EBayCom, "sites/ebayCom"},
    {Service::EBayCoUk, "sites/ebayCoUk"},
    {Service::EBayFr, "sites/ebayFr"},
    {Service::EBayDe, "sites/ebayDe"},
    {Service::EBayEs, "sites/ebayEs"},
    {Service::EBayIt, "sites/ebayIt"},
    {Service::Amazon, "sites/amazon"},
    {Service::Delcampe, "sites/delcampe"},
    {Service::BidStart, "sites/bidstart"},
    {Service::Colnect, "sites/colnect"},
    {Service::SearchEngine, "sites/searchEngine"},
    {Service::Maps, "sites/maps"},
};

using Addresses = QMap<Service, QString>;

QMutex addressesMutex;
std::optional<Addresses> addresses;

QString servicesFile()
{
    const QString named = qEnvironmentVariable("KZ_SERVICES");
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + "/kzdata/services.ini" : named;
}

QString webRoot(QString value)
{
    while (value.endsWith('/'))
        value.chop(1);
    return value.contains("://") ? value : "https://" + value;
}

Addresses readAddresses()
{
    QSettings file(servicesFile(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");

    Addresses result;
    for (const ServiceRow& row : kServices) {
        // QSettings takes a value with commas for a list.
        const QString value = file.value(row.key).toStringList().join(',').trimmed();
        if (!value.isEmpty())
            result.insert(row.service, row.form == Form::Web ? webRoot(value) + row.path : value);
    }
    return result;
}

} // namespace

QString serviceAddress(Service service, const QString& path)
{
    const QMutexLocker lock(&addressesMutex);
    if (!addresses)
        addresses = readAddresses();
    const QString address = addresses->value(service);
    return address.isEmpty() ? QString() : address + path;
}

QString serviceNotConfiguredText()
{
    return translateText("This service is not configured.");
}

void reloadServices()
{
    const QMutexLocker lock(&addressesMutex);
    addresses.reset();
}

QString mapSearchAddress()
{
    return serviceAddress(Service::Maps, QStringLiteral("/maps?f=q&q="));
}

QString genMapUrl(double latitude, double longitude)
{
    return mapSearchAddress() + shownNumber(latitude) + ',' + shownNumber(longitude);
}
