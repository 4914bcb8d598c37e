#include "widgets/aweasome/AweasomeDropDownList.h"

#include "widgets/Styling.h"

#include <QVBoxLayout>

namespace {

constexpr int kArrowGlyph = 0xF107;
constexpr QColor kArrowColor(0x4F, 0xAD, 0xD8);
constexpr QColor kOwnGlyphColor(82, 209, 226);
constexpr QColor kDisabledColor(0xB9, 0xB9, 0xB9);
constexpr QColor kHighlightColor(0xF2, 0xF2, 0xF2);
constexpr QSize kInitialSize(50, 50);
constexpr int kWidthBesideButton = 20;
constexpr char kHighlightRules[] = "highlight";

AweasomePushButton* createArrowButton(QWidget* list)
{
    auto* button = new AweasomePushButton(list, kArrowGlyph, kArrowColor, 0.63, false, false);
    button->setGlyphAlignment(AweasomePushButton::GlyphAlignment::Right);
    button->setGlyphOffsetY(1.0);
    button->setGlyphExtraWidth(kWidthBesideButton);
    button->setExtraIconWidth(0);
    return button;
}

AweasomePushButton* createTitleButton(int glyph, QWidget* list)
{
    auto* button = glyph == kNoGlyph ? createArrowButton(list)
                                     : new AweasomePushButton(list, glyph, kOwnGlyphColor, 0.3, false, false);
    QFont font = button->font();
    font.setBold(true);
    font.setPointSize(9);
    button->setFont(font);
    button->setDisabledColor(kDisabledColor);
    button->setDisabledTextColor(kDisabledColor);
    button->setHoverBackgroundColor(kHighlightColor);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setLayoutDirection(Qt::RightToLeft); // puts the room for the glyph at the right end
    return button;
}

} // namespace

AweasomeDropDownList::AweasomeDropDownList(int glyph, QWidget* parent)
    : QWidget(parent), m_titleButton(createTitleButton(glyph, this)), m_popup(new AweasomePopupMenuColumnar(this))
{
    setObjectName("widgets/aweasome/DropDownList");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleButton);
    m_popup->setMenuName("alignMenu");
    setFixedSize(kInitialSize);

    connect(m_titleButton, &AweasomePushButton::mousePressEventSignal, this, &AweasomeDropDownList::togglePopup);
    connect(this, &AweasomeDropDownList::showAlignMenuSignal, m_popup, &AweasomePopupMenuColumnar::show);
    connect(m_popup, &QMenu::aboutToHide, this, &AweasomeDropDownList::slotAboutToHide);
}

AweasomeDropDownList::AweasomeDropDownList(QWidget* parent) : AweasomeDropDownList(kNoGlyph, parent) {}

AweasomeDropDownList::AweasomeDropDownList(const QString& title, QWidget* parent)
    : AweasomeDropDownList(kNoGlyph, title, parent)
{
}

AweasomeDropDownList::AweasomeDropDownList(int glyph, const QString& title, QWidget* parent)
    : AweasomeDropDownList(glyph, parent)
{
    setTitle(title);
}

AweasomeDropDownList::~AweasomeDropDownList()
{
    // An open menu still announces its hiding while QWidget deletes the children.
    m_popup->disconnect(this);
}

QRect AweasomeDropDownList::actionGeometry(const AweasomeAction* action) const
{
    const QWidget* row = action->rowWidget();
    return row && row->parentWidget() == m_popup ? row->geometry() : QRect();
}

void AweasomeDropDownList::setTitle(const QString& value, bool setWidthToZero)
{
    m_title = "  " + value.trimmed();
    // A tool button would take an ampersand for a shortcut mark.
    m_titleButton->setText(QString(m_title).replace('&', "&&"));
    if (setWidthToZero)
        m_titleButton->setWidth(0);
    fitText(m_title);
    m_titleButton->resize(size());
}

void AweasomeDropDownList::setTitle(AweasomeActionComboBox* action)
{
    if (action)
        setTitle(action->caption());
}

void AweasomeDropDownList::setTitleMargins(int margin)
{
    m_titleButton->setGlyphOffsetY(7.0);
    m_titleButton->setTextOffsetX(-30);
    m_titleButton->setTextMargin(margin);
    setTitle(m_title);
}

void AweasomeDropDownList::fitText(const QString& text)
{
    m_textWidth = m_titleButton->fontMetrics().horizontalAdvance(text);
    const int needed = m_fitToText ? m_textWidth + m_extraWidth : m_titleButton->minimumWidth() + kWidthBesideButton;
    if (width() < needed)
        setFixedWidth(needed);
}

void AweasomeDropDownList::setFixedSize(const QSize& size)
{
    QWidget::setFixedSize(qMax(size.width(), m_textWidth), size.height());
    m_titleButton->resize(this->size());
    announceSize();
}

void AweasomeDropDownList::setFixedHeight(int height)
{
    QWidget::setFixedHeight(height);
    m_titleButton->resize(size());
}

void AweasomeDropDownList::announceSize()
{
    if (m_emitsSizeChanged)
        emit sizeChanged(size());
}

void AweasomeDropDownList::togglePopup()
{
    if (m_popup->isVisible()) {
        m_popup->close();
        return;
    }
    m_pressed = true;
    enterMouse();
    m_popup->show();
}

void AweasomeDropDownList::enterMouse()
{
    if (isEnabled())
        replaceStyleRules(m_titleButton, kHighlightRules, "QToolButton {  background-color: #f2f2f2; }");
}

void AweasomeDropDownList::mouseLeave()
{
    // The opening menu takes the mouse away, but the title stays lit for as long as the menu shows.
    if (m_pressed)
        enterMouse();
    else
        replaceStyleRules(m_titleButton, kHighlightRules, {});
}

void AweasomeDropDownList::slotAboutToHide()
{
    m_pressed = false;
    mouseLeave();
    leaveTitleButton();
}

void AweasomeDropDownList::mousePressEvent(QMouseEvent*)
{
    togglePopup();
}

void AweasomeDropDownList::focusOutEvent(QFocusEvent*)
{
    mouseLeave();
}

void AweasomeDropDownList::enterEvent(QEvent*)
{
    enterMouse();
}

void AweasomeDropDownList::leaveEvent(QEvent*)
{
    mouseLeave();
}
