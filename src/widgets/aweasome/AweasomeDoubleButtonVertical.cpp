#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"

#include "widgets/Styling.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kCaretGlyph = 0xF0D7;
constexpr double kUpperShare = 0.8;
constexpr double kLowerGlyphScale = 0.65;
constexpr int kUncoupledMs = 200;

} // namespace

AweasomeDoubleButtonVertical::AweasomeDoubleButtonVertical(AweasomePushButton* upper, AweasomePushButton* lower,
                                                           QWidget* parent)
    : QWidget(parent), m_upper(upper), m_lower(lower)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(upper);
    layout->addWidget(lower);
    resizeParts(size());
    updateUpperPadding();

    setArrowScale(1.0);
    // Placed from the strip's own height, so that it grows with the strip and is never cut off at its lower edge.
    lower->setGlyphCentered(true);
    lower->setGlyphOffsetY(0);
    lower->addStyleSheet("AweasomePushButton { padding-top: -7px; }");
    lower->copyCheckedColors(upper);
    lower->setHoverOverridesChecked(true);
    upper->installEventFilter(this);

    using Self = AweasomeDoubleButtonVertical;
    for (AweasomePushButton* button : {upper, lower}) {
        button->setEmitEnterLeaveSignals(true);
        connect(button, &AweasomePushButton::enterEventSignal, this, &Self::processEnterMouse);
    }
    connect(upper, &AweasomePushButton::leaveEventSignal, this, &Self::processLeaveMouseOne);
    connect(lower, &AweasomePushButton::leaveEventSignal, this, &Self::processLeaveMouseTwo);
    connect(upper, &AweasomePushButton::checkedChangedSignal, this, &Self::processChecked);
    connect(lower, &AweasomePushButton::mousePressEventSignal, this, &Self::downButtonClick);
}

void AweasomeDoubleButtonVertical::setLowerShown(bool shown)
{
    m_lowerShown = shown;
    updateUpperPadding();
    resizeParts(m_upper->width(), m_upper->height() + m_lower->height());
}

void AweasomeDoubleButtonVertical::resizeParts(int width, int height)
{
    m_upper->resize(width, m_lowerShown ? int(height * kUpperShare) : height);
    m_lower->resize(m_upper->width(), height - m_upper->height());
    layout()->activate();
}

void AweasomeDoubleButtonVertical::setArrowScale(double scale)
{
    m_lower->setScale(kLowerGlyphScale * scale);
    m_lower->update();
}

void AweasomeDoubleButtonVertical::updateUpperPadding()
{
    // Keeps the caption on one line with those of the plain buttons beside it.
    replaceStyleRules(m_upper, "split",
                      m_lowerShown ? "AweasomePushButton { padding-bottom: -1%; }"
                                   : "AweasomePushButton { padding-bottom: 12%; }");
}

bool AweasomeDoubleButtonVertical::eventFilter(QObject* watched, QEvent* event)
{
    // The upper button widens itself when its text or its font changes.
    if (watched == m_upper && event->type() == QEvent::Resize)
        m_lower->setWidth(m_upper->width());
    return QWidget::eventFilter(watched, event);
}

void AweasomeDoubleButtonVertical::downButtonClick()
{
    connectHover(false);
    m_upper->leaveEvent();
    QTimer::singleShot(kUncoupledMs, this, &AweasomeDoubleButtonVertical::connectProcessTrue);
}

void AweasomeDoubleButtonVertical::processEnterMouse()
{
    if (!m_hoverCoupled)
        return;
    m_upper->enterEvent();
    m_lower->enterEvent();
}

void AweasomeDoubleButtonVertical::processLeaveMouseOne()
{
    if (m_hoverCoupled)
        m_lower->leaveEvent();
}

void AweasomeDoubleButtonVertical::processLeaveMouseTwo()
{
    if (m_hoverCoupled)
        m_upper->leaveEvent();
}

void AweasomeDoubleButtonVertical::processChecked(bool value)
{
    if (m_checkCoupled)
        m_lower->setChecked(value);
}

AweasomeDoubleButtonVertical_PopupMenu::AweasomeDoubleButtonVertical_PopupMenu(AweasomePushButton* upper,
                                                                               QWidget* parent)
    : AweasomeDoubleButtonVertical(upper, new AweasomePushButton(upper, QString(), kCaretGlyph, nullptr), parent)
{
    auto* menu = new AweasomePopupMenuColumnar(upper);
    menu->setMenuName("menu");
    setPopupMenu(menu);
    connect(secondButton(), &AweasomePushButton::mousePressEventSignal, this,
            &AweasomeDoubleButtonVertical_PopupMenu::toggleMenu);
}

void AweasomeDoubleButtonVertical_PopupMenu::setPopupMenu(AweasomePopupMenuColumnar* menu)
{
    if (!menu || menu == m_menu)
        return;
    delete m_menu;
    m_menu = menu;
    menu->setAnchorOnGrandparent(true);
    menu->close();
    connect(menu, &QMenu::aboutToHide, secondButton(), &AweasomePushButton::leaveEventWrapper);
}

void AweasomeDoubleButtonVertical_PopupMenu::toggleMenu()
{
    if (m_menu->isVisible())
        m_menu->close();
    else
        m_menu->show();
}
