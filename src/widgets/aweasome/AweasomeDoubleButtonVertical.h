#pragma once

#include "widgets/aweasome/AweasomePopupMenuColumnar.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QWidget>

// A split button: the command above, a narrow strip below. The two light up, and are checked, together.
class AweasomeDoubleButtonVertical : public QWidget
{
    Q_OBJECT

public:
    // Takes both buttons over.
    AweasomeDoubleButtonVertical(AweasomePushButton* upper, AweasomePushButton* lower, QWidget* parent = nullptr);

    AweasomePushButton* firstButton() const { return m_upper; }
    AweasomePushButton* secondButton() const { return m_lower; }

    bool isLowerShown() const { return m_lowerShown; }
    void setLowerShown(bool shown);
    // The width is raised to that of the upper button's text.
    void resizeParts(int width, int height);
    void resizeParts(const QSize& size) { resizeParts(size.width(), size.height()); }
    // The strip's arrow at this scale of its plain size; it stays in the middle of the strip.
    void setArrowScale(double scale);

    void connectHover(bool on) { m_hoverCoupled = on; }
    void connectChecked(bool on) { m_checkCoupled = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void downButtonClick();
    void processEnterMouse();
    void processLeaveMouseOne();
    void processLeaveMouseTwo();
    void connectProcessTrue() { connectHover(true); }
    void processChecked(bool value);

private:
    void updateUpperPadding();

    AweasomePushButton* const m_upper;
    AweasomePushButton* const m_lower;
    bool m_lowerShown = true;
    bool m_hoverCoupled = true;
    bool m_checkCoupled = true;
};

// A split button whose strip opens a menu.
class AweasomeDoubleButtonVertical_PopupMenu : public AweasomeDoubleButtonVertical
{
    Q_OBJECT

public:
    explicit AweasomeDoubleButtonVertical_PopupMenu(AweasomePushButton* upper, QWidget* parent = nullptr);

    AweasomePopupMenuColumnar* popupMenu() const { return m_menu; }
    // Deletes the present menu. The new one is to be a child of the upper button; null is ignored.
    void setPopupMenu(AweasomePopupMenuColumnar* menu);

    void setHighlightColor(const QColor& color) { m_menu->setHighlightColor(color); }
    int menuXShift() const { return m_menu->xShift(); }
    void setMenuXShift(int shift) { m_menu->setXShift(shift); }

private slots:
    void toggleMenu();

private:
    AweasomePopupMenuColumnar* m_menu = nullptr;
};
