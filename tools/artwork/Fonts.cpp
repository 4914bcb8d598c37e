#include "Fonts.h"

#include "Failure.h"

#include <QBitmap>
#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>

namespace {

constexpr int kOutlineSize = 512;
// The one size in which the emoji font holds its bitmaps.
constexpr int kEmojiSize = 109;

struct {
    QString icon, lettering, emoji;
} families;

QString loadFamily(const QString& file)
{
    const QStringList names = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    if (names.isEmpty())
        fail("cannot load the font " + file);
    return names.first();
}

QFont fontFor(const QString& text, const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(family == families.lettering);
    for (const uint code : text.toUcs4()) {
        if (!QRawFont::fromFont(font).supportsCharacter(code))
            fail(QString("the font %1 lacks U+%2").arg(family, QString::number(code, 16).toUpper()));
    }
    return font;
}

QRectF fitted(QSizeF size, const QRectF& rect)
{
    QRectF result({}, size.scaled(rect.size(), Qt::KeepAspectRatio));
    result.moveCenter(rect.center());
    return result;
}

Shape outlinedText(const QString& text, const QString& family, const QRectF& rect, QRgb colour)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, fontFor(text, family, kOutlineSize), text);
    const QRectF bounds = path.boundingRect();
    const QRectF target = fitted(bounds.size(), rect);
    path.translate(target.topLeft() - bounds.topLeft());
    return scaled(target.topLeft(), target.width() / bounds.width(), fill(path, colour));
}

QImage emojiImage(char32_t code)
{
    const QString text = QString::fromUcs4(&code, 1);
    QImage image(2 * kEmojiSize, 2 * kEmojiSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(fontFor(text, families.emoji, kEmojiSize));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();

    const QRect used = QRegion(QBitmap::fromImage(image.createAlphaMask())).boundingRect();
    if (used.isEmpty())
        fail(QString("the emoji U+%1 came out empty").arg(QString::number(code, 16).toUpper()));
    return image.copy(used.adjusted(-2, -2, 2, 2));
}

} // namespace

void loadFonts(const QString& iconFile, const QString& letteringFile, const QString& emojiFile)
{
    families = {loadFamily(iconFile), loadFamily(letteringFile), loadFamily(emojiFile)};
}

Shape glyph(char16_t code, const QRectF& rect, QRgb colour)
{
    return outlinedText(QString(QChar(code)), families.icon, rect, colour);
}

Shape lettering(const QString& text, const QRectF& rect, QRgb colour)
{
    return outlinedText(text, families.lettering, rect, colour);
}

Shape emoji(char32_t code, const QRectF& rect)
{
    return [image = emojiImage(code), rect](QPainter& painter) {
        // QImage averages when it shrinks; QPainter only interpolates.
        const QRect target = fitted(image.size(), rect).toRect();
        painter.drawImage(target, image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
}
