#include "web/ParserTools.h"

#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"

#include <QDir>

QString CParserTools::programParserFolder(const CAppSettings* settings)
{
    return settings->templatesFolder + "parsers";
}

QString CParserTools::userParserFolder(const CAppSettings* settings)
{
    return settings->getSettingsFolder() + "/BravikKZ";
}

sParserFile CParserTools::loadParserFiles(const CAppSettings* settings, const QString& suffix)
{
    const QString programFolder = programParserFolder(settings);
    const QString userFolder = userParserFolder(settings);
    const sParserFile shipped = Script::readParserFileInfo(programFolder, suffix);
    const sParserFile own = Script::readParserFileInfo(userFolder, suffix);

    const bool isOutdated = own.fileName.isEmpty() || (own.format == shipped.format && own.version < shipped.version);
    if (shipped.fileName.isEmpty() || !isOutdated)
        return own;
    const bool copied = QDir().mkpath(userFolder) &&
                        copyFileAtomically(programFolder + '/' + shipped.fileName, userFolder + '/' + shipped.fileName);
    return copied ? shipped : own;
}
