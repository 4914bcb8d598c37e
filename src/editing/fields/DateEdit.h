#pragma once

#include "editing/fields/DateText.h"

#include <QLineEdit>

class AweasomeCheckBox;
class AweasomePushButton;
class QCalendarWidget;
class QMenu;

// The editor of a date whose year, month and day may each be missing.
class CDateEdit : public QLineEdit
{
    Q_OBJECT

public:
    // The default value of a Date field that stands for the day on which an item is added.
    static constexpr int kCurrentDate = -1;

    // A null target stands for the editor itself. Without a flag it takes no part in a mass edit.
    CDateEdit(const bool* hostCtrlHeld, QWidget* parent, QWidget* massEditTarget = nullptr);
    explicit CDateEdit(QWidget* parent = nullptr);

    // The order of the blocks, such as "DD/MM/YYYY".
    void setDisplayFormat(const QString& pattern);

    // kCurrentDate shows today. No setter leaves a mass-edit mark.
    void setPackedDate(int packed);
    // What to store: 0 for a missing part, and kCurrentDate while "Current date" is offered and ticked. Even an
    // impossible date comes back as it was set until the user changes it. Completes a block that is being typed.
    [[nodiscard]] int packedDate();
    // With 2000, 1 and 1 in place of missing parts.
    [[nodiscard]] QDate date() const { return dateValue.withPlaceholders(); }

    // The check box under the calendar; an empty text stands for "Current date".
    void setCurrentDateOption(bool shown, bool ticked, const QString& text = {});
    [[nodiscard]] bool isCurrentDateChecked() const { return currentDateChecked; }

    [[nodiscard]] AweasomePushButton* calendarButton() const { return m_calendarButton; }

signals:
    void signalMouseClickEv();
    void signalPopup();
    void focusOut();

public slots:
    // 0 marks a part as missing.
    void setDate(int year, int month, int day);
    void setDate(QDate date, bool setYear = true, bool setMonth = true, bool setDay = true);
    void onShowCalendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createCalendarButton();
    void createCalendarPopup();
    void onCalendarClosed();

    // Shows dateValue, with the cursor in the block that it was in.
    void updateText();
    // Takes a date from the user.
    void enterDate(const PartialDate& entered);
    // Takes a text that is a date and puts the last date back for a wrong one. A day that its month lacks stays on
    // screen, as the month may be typed next.
    void calcInput();
    // The same when nothing more will be typed: afterwards the text is dateValue.
    void finishInput();
    void onTextEdited();
    void completeBlock(int block);
    void stepBlock(int block, int step);
    void pasteDate();
    void selectBlock(int block);
    void erase(QKeyEvent* event);
    [[nodiscard]] int currentBlock() const;
    [[nodiscard]] bool selectionLiesInOneBlock() const;
    void slotEditText();

    const bool* const hostCtrlHeld;
    QWidget* const massEditTarget;
    DateFormat displayFormat;
    PartialDate dateValue = PartialDate::placeholders();
    bool selectFirstOnClick = true;
    bool m_pressSelectedBlock = false;

    bool currentDateShown = false;
    bool currentDateChecked = false;
    QString currentDateText;

    AweasomePushButton* m_calendarButton = nullptr;
    // A calendar is slow to build, so these are made when it is first opened.
    QMenu* calendarMenu = nullptr;
    QCalendarWidget* calendarWidget = nullptr;
    AweasomeCheckBox* currentDateBox = nullptr;
    QAction* currentDateAction = nullptr;
};
