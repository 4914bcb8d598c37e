#include "widgets/Styling.h"

#include "settings/AppSettings.h"
#include "settings/StyleSheets.h"
#include "support/Diagnostics.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QScreen* screenOf(const QWidget* widget)
{
    const QWidget* window = widget->window();
    if (window->isVisible())
        return window->screen();
    // Until it is shown, Qt takes the screen of the nearest native window, its owner's, wherever it was placed.
    if (window->testAttribute(Qt::WA_Moved)) {
        if (QScreen* placed = QGuiApplication::screenAt(window->geometry().center()))
            return placed;
    }
    return window->parentWidget() ? screenOf(window->parentWidget()) : window->screen();
}

QSize roomOnScreen(const QWidget* widget)
{
    constexpr int kScreenReserve = 100;
    return screenOf(widget)->geometry().size() - QSize(kScreenReserve, kScreenReserve);
}

namespace {
QByteArray scaledName(const char* name)
{
    return QByteArray(name) + "Scaled";
}
} // namespace

QVariant plainValue(QObject* object, const char* name, const QVariant& current)
{
    QVariant kept = object->property(name);
    const QVariant scaled = object->property(scaledName(name).constData());
    if (!kept.isValid() || (scaled.isValid() && scaled != current)) {
        object->setProperty(name, current);
        object->setProperty(scaledName(name).constData(), {});
        kept = current;
    }
    return kept;
}

void noteScaledValue(QObject* object, const char* name, const QVariant& scaled)
{
    object->setProperty(scaledName(name).constData(), scaled);
}

QFont scaledFont(QFont font, double scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

void scaleFonts(QWidget* widget, double scale)
{
    constexpr char kPlainFont[] = "kzPlainFont";
    // Each is given its font: under a style sheet, one whose rules name no font takes the application's, not its
    // parent's.
    for (QWidget* inside : widget->findChildren<QWidget*>())
        inside->setFont(scaledFont(plainValue(inside, kPlainFont, inside->font()).value<QFont>(), scale));
    widget->setFont(scaledFont(QApplication::font(), scale));
}

namespace {

// The font sizes, and the heights of the rows that are marked as holding a line of text.
QString withScaledFontSizes(const QString& sheet, double scale)
{
    static const QRegularExpression sizes(QStringLiteral("(font-size:\\s*|height:\\s*(?=\\d+px;\\s*%1))(\\d+)(px|pt)")
                                              .arg(QRegularExpression::escape(QLatin1String(kTreeItemHeightMarker))));
    QString scaled;
    int end = 0;
    for (QRegularExpressionMatchIterator it = sizes.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        scaled += sheet.midRef(end, match.capturedStart() - end) + match.captured(1) +
                  QString::number(qRound(match.captured(2).toInt() * scale)) + match.captured(3);
        end = match.capturedEnd();
    }
    return end > 0 ? scaled + sheet.midRef(end) : sheet;
}

} // namespace

void scaleStyleSheetFonts(QWidget* widget, double scale)
{
    constexpr char kPlainSheet[] = "kzPlainStyleSheet";
    // Qt passes a new sheet on to the children only of a polished widget, and a child shown early, as a tile that is
    // added to a list, is polished at once: it would keep the fonts of the plain sheet whatever it is given.
    widget->ensurePolished();
    QList<QWidget*> styledWidgets = widget->findChildren<QWidget*>();
    styledWidgets.append(widget);
    for (QWidget* styled : qAsConst(styledWidgets)) {
        const QString sheet = styled->styleSheet();
        if (!styled->property(kPlainSheet).isValid() && !sheet.contains(QLatin1String("font-size")) &&
            !sheet.contains(QLatin1String(kTreeItemHeightMarker)))
            continue;
        // Rules added to the scaled sheet were written at the plain size.
        const QString given = styled->property(scaledName(kPlainSheet).constData()).toString();
        if (!given.isEmpty() && sheet.size() > given.size() && sheet.startsWith(given)) {
            styled->setProperty(kPlainSheet, styled->property(kPlainSheet).toString() + sheet.mid(given.size()));
            noteScaledValue(styled, kPlainSheet, sheet);
        }
        const QString scaled = withScaledFontSizes(plainValue(styled, kPlainSheet, sheet).toString(), scale);
        if (scaled != sheet)
            styled->setStyleSheet(scaled);
        noteScaledValue(styled, kPlainSheet, scaled);
    }
}
