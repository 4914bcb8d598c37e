#include "widgets/Styling.h"

#include "settings/AppSettings.h"
#include "support/Diagnostics.h"

#include <QLineEdit>
#include <QWidget>

namespace {

constexpr char kRefusedMark[] = "refusedValue"; // the style sheets show it

// Named rules are found by the comments around them, since owners add to the sheet, or replace it, at any time.
QString fenceOf(const char* name)
{
    return QStringLiteral("/*%1*/").arg(QLatin1String(name));
}

} // namespace

void markRefused(QLineEdit* edit, const QString& reason)
{
    const bool refused = !reason.isEmpty();
    if (refused)
        edit->setToolTip(reason);
    if (edit->property(kRefusedMark).toBool() == refused)
        return;
    if (!refused)
        edit->setToolTip({});
    edit->setProperty(kRefusedMark, refused);
    edit->setStyleSheet(edit->styleSheet()); // has the style sheets look at the property again
}

void appendStyleSheet(QWidget* widget, const QString& rules)
{
    widget->setStyleSheet(widget->styleSheet() + rules);
}

void replaceStyleRules(QWidget* widget, const char* name, const QString& rules)
{
    const QString fence = fenceOf(name);
    QString sheet = widget->styleSheet();
    const int start = sheet.indexOf(fence);
    if (start >= 0)
        sheet.remove(start, sheet.lastIndexOf(fence) + fence.size() - start);
    sheet += fence + rules + fence;
    if (sheet != widget->styleSheet())
        widget->setStyleSheet(sheet);
}

bool hasStyleRules(const QWidget* widget, const char* name)
{
    return widget->styleSheet().contains(fenceOf(name));
}

QColor lightSchemeColor(const CAppSettings* settings)
{
    constexpr int kSaturation = 20;
    constexpr int kValue = 254;
    return QColor::fromHsv(settings->appstyle->schemeColor.hsvHue(), kSaturation, kValue);
}

QString lightSchemeRgb(const CAppSettings* settings)
{
    const QString text = rgbString(lightSchemeColor(settings));
    debugMessage("res  " + text);
    return text;
}

namespace {
constexpr char kOwnTextScale[] = "kzOwnTextScale";
}

void setOwnTextScale(QWidget* widget, double scale)
{
    widget->setProperty(kOwnTextScale, scale);
}

double textScaleOf(const QWidget* widget, const CAppSettings* settings)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const QVariant own = widget->property(kOwnTextScale); own.isValid())
            return own.toDouble();
    }
    return settings ? settings->textScale : 1.0;
}
