#pragma once

#include <QDate>
#include <QLineEdit>

class AweasomePushButton;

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
    [[nodiscard]] QDate date() const;

    // The check box under the calendar; an empty text stands for "Current date".
    void setCurrentDateOption(bool shown, bool ticked, const QString& text = {});
    [[nodiscard]] bool isCurrentDateChecked() const;

    [[nodiscard]] AweasomePushButton* calendarButton() const;

signals:
    void signalMouseClickEv();
    void signalPopup();
    void focusOut();

public slots:
    // 0 marks a part as missing.
    void setDate(int year, int month, int day);
    void setDate(QDate date, bool setYear = true, bool setMonth = true, bool setDay = true);
};
