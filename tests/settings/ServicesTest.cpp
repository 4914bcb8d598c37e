#include "settings/Services.h"
#include "support/TestMain.h"
#include "support/settings/TestSettings.h"

class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyThePublicSitesAreConfiguredAsInstalled()
    {
        for (int code = 0; code <= int(Service::Maps); ++code) {
            const QString address = serviceAddress(Service(code), "/path");
            QVERIFY2(Service(code) < Service::EBayCom ? address.isEmpty() : address.startsWith("https://"),
                     qPrintable(QString("service %1: %2").arg(code).arg(address)));
        }
    }

    void addressesAreBuiltFromAnotherFile()
    {
        const TestServices services({{"maker/website", "example.org/"},
                                     {"maker/updates", "http://127.0.0.1:8080"},
                                     {"maker/supportMail", "help@example.org"},
                                     {"philafind/folder", "/opt/look, up"}});
        QCOMPARE(CAppSettings::getInstallerUrl(), "https://example.org/files/SetupBravikKZ.exe");
        QCOMPARE(CAppSettings::getUpdateCheckUrl(), "http://127.0.0.1:8080/kzupd2.php");
        QCOMPARE(serviceAddress(Service::LayoutsFolder, "index.php"), "http://127.0.0.1:8080/kz/layouts3/index.php");
        QCOMPARE(serviceAddress(Service::SupportMail), "help@example.org");
        QCOMPARE(serviceAddress(Service::PhilafindFolder), "/opt/look, up");
        QVERIFY(serviceAddress(Service::Amazon).isEmpty());
    }

    void aLocationKeepsItsCoordinatesWithOrWithoutAMapSite()
    {
        {
            const TestServices none({});
            QCOMPARE(genMapUrl(12.34567, -1.5), "12.34567,-1.5");
        }
        QCOMPARE(genMapUrl(12.34567, -1.5), "https://maps.google.com/maps?f=q&q=12.34567,-1.5");
    }
};

KZ_TEST_MAIN(ServicesTest)
#include "ServicesTest.moc"
