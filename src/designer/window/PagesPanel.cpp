#include "designer/window/PagesPanel.h"

#include "designer/window/IconList.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/IconFont.h"
#include "widgets/Styling.h"

#include <QPushButton>

namespace {

constexpr int kPlusGlyph = 0xF067;
constexpr int kMinusGlyph = 0xF068;
constexpr int kGearGlyph = 0xF013;
constexpr int kButtonSide = 20;
constexpr int kButtonGap = 5;
constexpr int kButtonRowHeight = 35;

void layOutHalf(const QRect& half, QWidget* list, const QWidgetList& buttons, double scale)
{
    const auto scaled = [scale](int length) { return qRound(length * scale); };
    list->setGeometry(half.adjusted(0, 0, 0, -scaled(kButtonRowHeight)));
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(i * scaled(kButtonSide + kButtonGap), list->y() + list->height() + scaled(kButtonGap),
                                scaled(kButtonSide), scaled(kButtonSide));
    }
}

} // namespace

CReportPEPages::CReportPEPages(CAppSettings* settings, QWidget* dragCanvas, QWidget* parent)
    : QWidget(parent),
      pageList(new CIconList(settings, dragCanvas, this)),
      addPageButton(addButton(settings, kPlusGlyph, "Add Pages")),
      deletePageButton(addButton(settings, kMinusGlyph, "Delete Pages")),
      pagePropButton(addButton(settings, kGearGlyph, "Pages Properties")),
      blockList(new CIconList(settings, dragCanvas, this)),
      addBlockButton(addButton(settings, kPlusGlyph, "Add Block")),
      deleteBlockButton(addButton(settings, kMinusGlyph, "Delete Block")),
      blockPropButton(addButton(settings, kGearGlyph, "Block Properties"))
{
    setAttribute(Qt::WA_StyledBackground);
}

QPushButton* CReportPEPages::addButton(const CAppSettings* settings, int glyph, const char* toolTip)
{
    auto* button = new QPushButton(awesomeGlyph(glyph), this);
    button->resize(kButtonSide, kButtonSide);
    button->setToolTip(translateText(toolTip));
    settings->appstyle->applyWidgetStyle(button, StyleKind::Button);
    appendStyleSheet(button, QString("QPushButton { font-family: '%1'; font-size: 10pt; }").arg(awesomeFontFamily()));
    return button;
}

void CReportPEPages::resizeEvent(QResizeEvent*)
{
    const double scale = textScaleOf(this, nullptr);
    const QRect upper(0, 0, width(), height() / 2);
    layOutHalf(upper, pageList, {addPageButton, deletePageButton, pagePropButton}, scale);
    layOutHalf(upper.translated(0, upper.height()), blockList, {addBlockButton, deleteBlockButton, blockPropButton},
               scale);
}
