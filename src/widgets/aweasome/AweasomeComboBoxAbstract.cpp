#include "widgets/aweasome/AweasomeComboBoxAbstract.h"

#include "settings/AppSettings.h"
#include "settings/AppStyle.h"
#include "support/Text.h"
#include "widgets/IconFont.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/Styling.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDebug>
#include <QScreen>
#include <QScrollBar>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int kArrowPixelSize = 17;
constexpr int kArrowRightMargin = 4;
constexpr QColor kButtonHoverColor(0xEC, 0xEC, 0xEC);
constexpr int kMaximumPopupHeight = 190;
constexpr double kFirstPopupShare = 0.92;

} // namespace

AweasomeComboBoxAbstract::AweasomeComboBoxAbstract(const QString& styleId, CAppSettings* settings, int glyph,
                                                   const QColor& color, QComboBox* host)
    : m_styleId(styleId),
      m_host(host),
      m_settings(settings),
      m_glyph(glyph),
      m_arrowColor(color),
      m_arrowHoverColor(color)
{
    if (!host)
        return;
    host->setMouseTracking(true);
    setItemViewScrollBarStyle(host->view(), settings, "AweasomeComboBoxAbstract");
}

void AweasomeComboBoxAbstract::refreshStyle()
{
    updateStyle();
    addStyleSheet(m_styleText);
}

void AweasomeComboBoxAbstract::addStyleSheet(const QString& rules)
{
    if (m_host)
        appendStyleSheet(m_host, rules);
}

void AweasomeComboBoxAbstract::setGeometry(int x, int y, int width, int height)
{
    if (m_host)
        m_host->setGeometry(x, y, width, height);
}

void AweasomeComboBoxAbstract::showPopup()
{
    if (!m_host)
        return;
    qDebug() << "QComboBox::showPopup();";

    QWidget* popup = m_host->view()->parentWidget();
    popup->setStyleSheet(m_styleText);
    m_host->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int height = std::exchange(m_firstPopup, false) ? int(popup->height() * kFirstPopupShare) : popup->height();
    // Qt sizes the popup anew as it opens, within these limits.
    popup->setMaximumHeight(kMaximumPopupHeight);
    // As wide as the box, or as its longest entry where that is wider, so that no entry is cut.
    QAbstractItemView* view = m_host->view();
    const int entryWidth = view->sizeHintForColumn(0) + view->verticalScrollBar()->sizeHint().width() +
                           2 * view->frameWidth() + popup->contentsMargins().left() + popup->contentsMargins().right();
    const int width = std::max(m_host->width(), std::min(entryWidth, m_host->screen()->availableGeometry().width()));
    popup->setFixedWidth(width);
    popup->resize(width, height);
    baseShowPopup();
}

QColor AweasomeComboBoxAbstract::arrowColor(const QWidget* editor) const
{
    if (!editor->isEnabled())
        return QColor("gray");
    return m_hovered ? m_arrowHoverColor : m_arrowColor;
}

void AweasomeComboBoxAbstract::paintComboBox(QStyleOptionComboBox option)
{
    QStylePainter painter(m_host);
    painter.setPen(m_host->palette().color(QPalette::Text));
    option.subControls &= ~QStyle::SC_ComboBoxArrow;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    paintArrow(painter);
}

void AweasomeComboBoxAbstract::paintArrow(QPainter& painter) const
{
    painter.setPen(arrowColor(m_host));
    drawGlyph(painter, m_host->rect().adjusted(0, 0, -kArrowRightMargin, 0), m_glyph, kArrowPixelSize,
              Qt::AlignRight | Qt::AlignVCenter);
}

void AweasomeComboBoxAbstract::paintSpinEditor(QWidget* editor, const QStyleOptionSpinBox& option, int upGlyph)
{
    QStylePainter painter(editor);
    QStyleOptionSpinBox field = option;
    field.subControls &= ~(QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown);
    field.buttonSymbols = QAbstractSpinBox::NoButtons;
    painter.drawComplexControl(QStyle::CC_SpinBox, field);

    painter.setPen(arrowColor(editor));
    const auto paintButton = [&](QStyle::SubControl button, int glyph) {
        const QRect area = editor->style()->subControlRect(QStyle::CC_SpinBox, &option, button, editor);
        if (m_hovered && editor->isEnabled() && option.activeSubControls == button)
            painter.fillRect(area, kButtonHoverColor);
        // A button can be lower than the glyph's line, which would be cut off.
        drawGlyph(painter, area.adjusted(0, -kArrowPixelSize, 0, kArrowPixelSize), glyph, kArrowPixelSize);
    };
    paintButton(QStyle::SC_SpinBoxUp, upGlyph);
    paintButton(QStyle::SC_SpinBoxDown, m_glyph);
}

QString AweasomeComboBoxAbstract::tint(const QString& grey) const
{
    return rgbString(m_settings->appstyle->tintHexColor(grey));
}
