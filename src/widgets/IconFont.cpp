#include "widgets/IconFont.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

namespace {

QString& cachedFamily()
{
    static QString family;
    return family;
}

QString registerFont()
{
    QFile file(QCoreApplication::applicationDirPath() + "/kzdata/fonts/fontawesome-4.7.0.ttf");
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Font awesome font could not be loaded! " << file.fileName();
        return {};
    }
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(file.readAll())).value(0);
}

const QString& loadedFamily(bool reload)
{
    QString& family = cachedFamily();
    if (reload || family.isEmpty())
        family = registerFont();
    return family;
}

} // namespace

QString awesomeGlyph(int code, bool reload)
{
    if (loadedFamily(reload).isEmpty() || code == kNoGlyph)
        return {};
    return QChar(code);
}

QFont awesomeFont(bool reload)
{
    return QFont(loadedFamily(reload));
}

QString awesomeFontFamily()
{
    return cachedFamily();
}

void drawGlyph(QPainter& painter, const QRectF& rect, int code, int pixelSize, Qt::Alignment alignment,
               int maximumWidth)
{
    const QString glyph = awesomeGlyph(code);
    if (glyph.isEmpty() || pixelSize <= 0)
        return;

    // What is not set here would be taken from the widget's font.
    QFont font = awesomeFont();
    font.setPixelSize(pixelSize);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    // Hinting and coloured fringes are for text: they distort a picture.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    fitFontToWidth(font, glyph, maximumWidth);

    painter.setFont(font);
    painter.drawText(rect, int(alignment | Qt::AlignAbsolute) | Qt::TextDontClip, glyph);
}

void fitFontToWidth(QFont& font, const QString& text, int maximumWidth)
{
    if (maximumWidth <= 0 || text.isEmpty())
        return;
    while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(text) > maximumWidth)
        font.setPixelSize(font.pixelSize() - 1);
}
