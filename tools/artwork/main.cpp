#include "Failure.h"
#include "Fonts.h"
#include "Picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

namespace {

QImage render(const Picture& picture)
{
    QImage image(picture.size * picture.density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QImage blank = image.copy();

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(picture.density, picture.density);
    picture.shape(painter);
    painter.end();

    if (image == blank)
        fail(picture.name + " came out empty");
    return image;
}

void write(const Pictures& pictures, const QDir& folder)
{
    for (const Picture& picture : pictures) {
        const QFileInfo file(folder, picture.name);
        if (!QDir().mkpath(file.path()))
            fail("cannot create " + file.path());
        QImageWriter writer(file.filePath());
        if (!writer.write(render(picture)))
            fail("cannot write " + file.filePath() + ": " + writer.errorString());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 5)
        fail("usage: kz_artwork DATA_FOLDER ICON_FONT LETTERING_FONT EMOJI_FONT");
    loadFonts(arguments[2], arguments[3], arguments[4]);

    const QDir data(arguments[1]);
    for (const auto table : {brandPictures, buttonPictures, chooserPictures, collectionIcons, surfacePictures})
        write(table(), data.filePath("images"));
    write(cardBackgrounds(), data.filePath("cards"));
    return EXIT_SUCCESS;
}
