#include "widgets/aweasome/AweasomeComboBox.h"

#include <QAbstractItemView>
#include <QStyleOption>
#include <QStyledItemDelegate>

namespace {

// Square corners, and a list that drops below the box where the platform's style would lay a menu over it.
constexpr char kCommonRules[] = "QWidget {  border-radius: 0px; } QComboBox { combobox-popup: 0; }";

} // namespace

AweasomeComboBox::AweasomeComboBox(bool flag, const QString& styleId, CAppSettings* settings, QWidget* parent)
    : AweasomeComboBox(flag, styleId, settings, kDownGlyph, parent)
{
}

AweasomeComboBox::AweasomeComboBox(bool flag, const QString& styleId, CAppSettings* settings, int glyph,
                                   QWidget* parent)
    : AweasomeComboBox(flag, styleId, settings, glyph, QColor(kAccentColor), parent)
{
}

AweasomeComboBox::AweasomeComboBox(bool flag, const QString& styleId, CAppSettings* settings, int glyph,
                                   const QColor& color, QWidget* parent)
    : QComboBox(parent), AweasomeComboBoxAbstract(styleId, settings, glyph, color, this), m_flag(flag)
{
    setProperty("AweasomeComboBox_", true);
    // Qt's own delegate may draw the rows as menu entries, which the style rules reach only in part.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->parentWidget()->setProperty("popup_", true);
    refreshStyle();
}

void AweasomeComboBox::updateStyle()
{
    view()->setProperty("AweasomeComboBoxView_", true);
    m_styleText = QStringLiteral("%1 QAbstractItemView { outline: 0; border-width: 0px; border-radius: 0px; } "
                                 "%1 { border-radius: 0px; } "
                                 "%1 QAbstractItemView::item { padding: 2px; } "
                                 "%1 QAbstractItemView::item:selected { background: %2; color: white; } "
                                 "%1 QAbstractItemView::item:disabled { color: %3; } ")
                      .arg(m_styleId + " AweasomeComboBox[AweasomeComboBox_=true]", tint("464646"), tint("808080")) +
                  kCommonRules;
}

void AweasomeComboBox::showPopup()
{
    AweasomeComboBoxAbstract::showPopup();
}

void AweasomeComboBox::baseShowPopup()
{
    QComboBox::showPopup();
}

void AweasomeComboBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    paintComboBox(option);
}

void AweasomeComboBox::enterEvent(QEvent* event)
{
    QComboBox::enterEvent(event);
    setHovered(true);
}

void AweasomeComboBox::leaveEvent(QEvent* event)
{
    QComboBox::leaveEvent(event);
    setHovered(false);
}

AweasomeFontComboBox::AweasomeFontComboBox(const QString& styleId, CAppSettings* settings, QWidget* parent)
    : QFontComboBox(parent), AweasomeComboBoxAbstract(styleId, settings, kDownGlyph, QColor(kAccentColor), this)
{
    setProperty("AweasomeFontComboBox_", true);
    updateStyle();
}

void AweasomeFontComboBox::updateStyle()
{
    m_styleText = kCommonRules;
}

void AweasomeFontComboBox::showPopup()
{
    AweasomeComboBoxAbstract::showPopup();
}

void AweasomeFontComboBox::baseShowPopup()
{
    QComboBox::showPopup();
}

void AweasomeFontComboBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    paintComboBox(option);
}

void AweasomeFontComboBox::enterEvent(QEvent* event)
{
    QFontComboBox::enterEvent(event);
    setHovered(true);
}

void AweasomeFontComboBox::leaveEvent(QEvent* event)
{
    QFontComboBox::leaveEvent(event);
    setHovered(false);
}
