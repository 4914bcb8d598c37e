#include "settings/AppStyle.h"

namespace {

constexpr int kHexDigits = 6;

// The hue comes from the base colour's HSL form, the saturation from its HSV form.
QColor tinted(const QColor& base, QRgb grey, int percent)
{
    const int hue = base.hslHue();
    const int saturation = base.hsvSaturation();
    const int lightness = (qRed(grey) + qGreen(grey) + qBlue(grey)) / 3;
    const QColor color = percent == 0 ? QColor::fromHsl(hue, saturation, lightness)
                                      : QColor::fromHsv(hue, saturation, qBound(0, lightness * percent / 100, 255));

    // Qt's versions differ in how they round 16 bits to 8; the high bytes are the same in all.
    const QRgba64 wide = color.rgba64();
    return QColor(wide.red() >> 8, wide.green() >> 8, wide.blue() >> 8);
}

} // namespace

QColor CAppStyle::tintHexColorWith(const QColor& base, const QString& grey, int percent)
{
    return tinted(base, grey.toUInt(nullptr, 16), percent);
}

QColor CAppStyle::tintHexColor(const QString& grey, int percent) const
{
    return tintHexColorWith(schemeColor, grey, percent);
}

QColor CAppStyle::tintColor(const QColor& color) const
{
    const sColorScheme& scheme = colorSchemes.at(currentScheme);
    return scheme.untinted ? color : tinted(scheme.color, color.rgb(), scheme.percent);
}

QString CAppStyle::tintStyleSheet(const QString& text, const QColor& base, int percent)
{
    QString result;
    result.reserve(text.size());
    int copied = 0;
    for (int hash = text.indexOf('#'); hash >= 0; hash = text.indexOf('#', copied)) {
        result += text.midRef(copied, hash - copied);
        result += tintHexColorWith(base, text.mid(hash + 1, kHexDigits), percent).name();
        copied = hash + 1 + kHexDigits;
    }
    result += text.midRef(copied);
    return result;
}

QString CAppStyle::tintStyleSheetForScheme(const QString& text) const
{
    const sColorScheme& scheme = colorSchemes.at(currentScheme);
    return scheme.untinted ? text : tintStyleSheet(text, scheme.color, scheme.percent);
}

QString CAppStyle::pageScrollbarHtmlStyle() const
{
    return tintStyleSheetForScheme(QStringLiteral(
        "<style> ::-webkit-scrollbar { width: 12px; height: 12px; background: #F4F4F4; }\r\n"
        "::-webkit-scrollbar-thumb { min-height: 20px; background: #AAAAAA; border: 2px solid #F4F4F4; }\r\n"
        "::-webkit-scrollbar-thumb:hover { background: #A0A0A0; }\r\n"
        "::-webkit-scrollbar-corner { background: transparent; } </style>\r\n"));
}
