#pragma once

#include "settings/StyleKind.h"
#include "settings/StyleSheets.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <array>

class QPainter;
class QWidget;

// One colour scheme: the grey style sheets re-coloured with a base colour.
struct sColorScheme {
    StyleSheets styles;
    QColor color = Qt::white;
    // 0 keeps the lightness of a tinted grey; any other percentage of that lightness becomes the HSV value.
    int percent = 0;
    bool untinted = false;
};

// The look of the program: the colour schemes, the one in use, and the pictures that several windows share. Only
// this class writes its members. A widget keeps its style sheet until it is styled again.
class CAppStyle
{
public:
    // The folder ends with a slash. A picture that is missing from it stays empty.
    explicit CAppStyle(const QString& dataFolder);

    // An index outside the list selects the first scheme.
    void selectScheme(int index);

    // Replaces the widget's style sheet by that of the kind, followed by the push-button rule. Null is ignored.
    void applyWidgetStyle(QWidget* widget, StyleKind kind) const;
    // The style sheet of a kind without the push-button rule.
    QString styleSheetOf(StyleKind kind) const;

    // A grey, given as six hexadecimal digits without "#", in the hue and saturation of the base colour. The result
    // is plain 8-bit RGB.
    static QColor tintHexColorWith(const QColor& base, const QString& grey, int percent = 0);
    QColor tintHexColor(const QString& grey, int percent = 0) const;
    // The colour for the scheme in use; the grey scheme returns it as it is.
    QColor tintColor(const QColor& color) const;
    // Tints every "#rrggbb". Whatever else follows a "#" is lost, so the text must not select by object name.
    static QString tintStyleSheet(const QString& text, const QColor& base, int percent = 0);
    QString tintStyleSheetForScheme(const QString& text) const;
    // The HTML element that gives a web page's scroll bars the look of the program's own.
    QString pageScrollbarHtmlStyle() const;

    // Paints the widget's style-sheet background or, when not styled, a flat panel, which always has the grip.
    void paintPanel(QPainter* painter, QWidget* widget, bool styled, bool withGrip) const;
    // The fonts and the pen of captions that are painted on a panel.
    static void setPainterFontVerdana(QPainter* painter);
    static void setPainterFontArial(QPainter* painter);

    // Both in menu order. The names are not translated.
    QList<sColorScheme> colorSchemes;
    QStringList schemeNames;

    int currentScheme = 0;
    QColor schemeColor;
    // Indexed by StyleSlot.
    StyleSheets activeStyles;
    QString progressBarStyle;

    QIcon boldIcon;
    QIcon italicIcon;
    QIcon underlineIcon;
    // The backgrounds of the field tiles and of the statistics tiles, and the latter's symbols by tile kind.
    QPixmap fieldItemPixmap;
    QPixmap fieldItemBigPixmap;
    QList<QPixmap> statisticPixmaps;
    QImage iconListItemImage;
    QImage iconListFrameImage;
    // The page editor's markers: scale, rotate and move of a selection; scale and restricted scale of an item; data
    // field, data field with title, picture.
    std::array<QImage, 8> pageEditorImages;
    // The desk around a report page: the left, right, top and bottom edges, then the top-left, top-right,
    // bottom-left and bottom-right corners. The colours are the outermost pixels of those corners.
    std::array<QImage, 8> pageFrameImages;
    std::array<QColor, 4> pageFrameColors;

private:
    void loadPictures(const QString& imagesFolder);
    void buildSchemes(const QString& imagesFolder);
    void paintGrip(QPainter* painter, const QSize& panel) const;
};
