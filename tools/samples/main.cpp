#include "Sample.h"
#include "artwork/Failure.h"
#include "artwork/Fonts.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 5)
        fail("usage: kz_sampler DATA_FOLDER ICON_FONT LETTERING_FONT EMOJI_FONT");
    loadFonts(arguments[2], arguments[3], arguments[4]);

    makeStampSample(arguments[1] + '/');
    makeBookSample(arguments[1] + '/');
    return EXIT_SUCCESS;
}
