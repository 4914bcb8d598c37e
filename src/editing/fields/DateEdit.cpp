#include "editing/fields/DateEdit.h"

#include "settings/Translation.h"
#include "support/PackedDate.h"
#include "widgets/MassEdit.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBoxAbstract.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QWidgetAction>

#include <utility>

namespace {

using Verdict = DateFormat::Verdict;

constexpr int kButtonWidth = 16;

// The popup inherits the rules that were written for the editor and its button.
constexpr char kCalendarStyle[] = R"(
QMenu { background: white; border: 1px solid #B0B0B0; border-radius: 0px; }
QMenu QWidget { color: black; background: white; border: none; border-radius: 0px; }
QMenu::item:selected { background: #E5F3FF; }
QMenu QAbstractItemView { selection-color: white; selection-background-color: #4FADD8; }
QMenu QAbstractItemView:disabled { color: #B0B0B0; }
QMenu QToolButton::menu-indicator { image: none; }
QMenu QCheckBox { background: none; padding: 4px; }
)";

} // namespace

CDateEdit::CDateEdit(const bool* hostCtrlHeld, QWidget* parent, QWidget* massEditTarget)
    : QLineEdit(parent), hostCtrlHeld(hostCtrlHeld), massEditTarget(massEditTarget ? massEditTarget : this)
{
    createCalendarButton();
    updateText();
    connect(this, &QLineEdit::textEdited, this, &CDateEdit::onTextEdited);
}

CDateEdit::CDateEdit(QWidget* parent) : CDateEdit(nullptr, parent) {}

void CDateEdit::setDisplayFormat(const QString& pattern)
{
    const std::optional<DateFormat> format = DateFormat::fromPattern(pattern);
    displayFormat = format.value_or(DateFormat());
    if (!format)
        dateValue = PartialDate::placeholders();
    updateText();
    setCursorPosition(0);
}

void CDateEdit::setPackedDate(int packed)
{
    dateValue = PartialDate::unpacked(packed == kCurrentDate ? packDate(QDate::currentDate()) : packed);
    updateText();
}

int CDateEdit::packedDate()
{
    finishInput();
    return currentDateShown && currentDateChecked ? kCurrentDate : dateValue.packed();
}

void CDateEdit::setDate(int year, int month, int day)
{
    dateValue = {year, month, day};
    updateText();
}

void CDateEdit::setDate(QDate date, bool setYear, bool setMonth, bool setDay)
{
    setDate(setYear ? date.year() : 0, setMonth ? date.month() : 0, setDay ? date.day() : 0);
}

void CDateEdit::setCurrentDateOption(bool shown, bool ticked, const QString& text)
{
    currentDateShown = shown;
    currentDateChecked = ticked;
    currentDateText = text;
}

void CDateEdit::createCalendarButton()
{
    m_calendarButton = new AweasomePushButton(this, AweasomeComboBoxAbstract::kDownGlyph,
                                              QColor(AweasomeComboBoxAbstract::kAccentColor), 0.5, false, true);
    m_calendarButton->setDisabledColor(QColor("gray"));
    m_calendarButton->setToolButtonPainting(false);
    m_calendarButton->setGlyphCentered(true);
    m_calendarButton->setCursor(Qt::ArrowCursor);
    m_calendarButton->setFocusPolicy(Qt::NoFocus);
    setTextMargins(0, 0, kButtonWidth / 2, 0);
    connect(m_calendarButton, &QAbstractButton::clicked, this, &CDateEdit::onShowCalendar);
}

void CDateEdit::createCalendarPopup()
{
    calendarMenu = new QMenu(this);
    calendarMenu->setStyleSheet(kCalendarStyle);
    const auto addRow = [this](QWidget* widget) {
        auto* action = new QWidgetAction(calendarMenu);
        action->setDefaultWidget(widget);
        calendarMenu->addAction(action);
        return action;
    };
    calendarWidget = new QCalendarWidget(calendarMenu);
    currentDateBox = new AweasomeCheckBox(calendarMenu);
    addRow(calendarWidget);
    currentDateAction = addRow(currentDateBox);

    const auto pick = [this](QDate day) {
        enterDate({day.year(), day.month(), day.day()});
        calendarMenu->close();
    };
    connect(calendarWidget, &QCalendarWidget::clicked, this, pick);
    connect(calendarWidget, &QCalendarWidget::activated, this, pick);
    connect(calendarMenu, &QMenu::aboutToHide, this, &CDateEdit::onCalendarClosed);
}

void CDateEdit::onShowCalendar()
{
    if (!calendarMenu)
        createCalendarPopup();
    // The host saves when the focus leaves, so the editor must have it once a day is picked.
    setFocus();
    finishInput();
    if (dateValue.packed() != 0)
        calendarWidget->setSelectedDate(date());
    currentDateBox->setText(currentDateText.isEmpty() ? translateText("Current date") : currentDateText);
    currentDateBox->setChecked(currentDateChecked);
    currentDateAction->setVisible(currentDateShown);
    currentDateBox->setVisible(currentDateShown);
    calendarMenu->popup(mapToGlobal(QPoint(0, height())));
}

void CDateEdit::onCalendarClosed()
{
    if (currentDateShown)
        currentDateChecked = currentDateBox->isChecked();
}

void CDateEdit::updateText()
{
    const QString wanted = displayFormat.text(dateValue);
    if (wanted == text())
        return;
    const int block = currentBlock();
    const int fromEnd = qMax(0, DateBlocks(text()).end(block) - cursorPosition());
    setText(wanted);
    const DateBlocks blocks(wanted);
    setCursorPosition(qMax(blocks.start(block), blocks.end(block) - fromEnd));
}

void CDateEdit::enterDate(const PartialDate& entered)
{
    const QString before = text();
    dateValue = entered;
    updateText();
    if (text() != before)
        slotEditText();
}

void CDateEdit::calcInput()
{
    const auto [verdict, typed] = displayFormat.read(text());
    if (verdict == Verdict::Date)
        dateValue = typed;
    if (verdict != Verdict::NoSuchDay)
        updateText();
}

void CDateEdit::finishInput()
{
    if (text() == displayFormat.text(dateValue))
        return;
    const auto [verdict, typed] = displayFormat.read(text());
    if (verdict == Verdict::Date || verdict == Verdict::NoSuchDay)
        dateValue = typed.withDayInMonth();
    updateText();
}

void CDateEdit::onTextEdited()
{
    slotEditText();
    const DateBlocks blocks(text());
    if (!blocks.isWhole()) {
        if (!text().isEmpty())
            updateText();
        return;
    }

    const int block = currentBlock();
    const DatePart part = displayFormat.partOf(block);
    QString digits = blocks.text(block);
    if (digits.size() > 1)
        digits.remove(DateBlocks::kMissing);
    if (part == DatePart::Year && digits.toInt() > DateFormat::kMaxYear)
        digits.chop(1);
    if (digits != blocks.text(block)) {
        setText(blocks.replaced(block, digits));
        setCursorPosition(blocks.start(block) + digits.size());
    }
    if (DateFormat::isComplete(part, digits))
        completeBlock(block);
}

void CDateEdit::completeBlock(int block)
{
    const DatePart part = displayFormat.partOf(block);
    const auto [verdict, typed] = displayFormat.read(text());
    if (part == DatePart::Day && typed.day > 0 && typed.year <= DateFormat::kMaxYear &&
        QDate::isValid(typed.year, typed.month, 1)) {
        dateValue = typed.withDayInMonth();
        updateText();
    } else if (verdict != Verdict::Blank || part == DatePart::Month) {
        calcInput();
    }
    selectBlock(block + 1);
}

void CDateEdit::stepBlock(int block, int step)
{
    auto [verdict, stepped] = displayFormat.read(text());
    if (verdict == Verdict::Blank || verdict == Verdict::Refused)
        return updateText();

    const DatePart part = displayFormat.partOf(block);
    if (step > 0 && stepped[part] >= stepped.stepLimit(part)) {
        calcInput();
        selectBlock(block + 1);
        if (part == DatePart::Year && block + 1 < DateBlocks::kCount)
            stepBlock(block + 1, step);
        return;
    }
    // 0 is a missing part: a step neither leaves it nor leads to it.
    if (stepped[part] != 0 && stepped[part] + step != 0)
        stepped[part] += step;
    enterDate(stepped.isPossible() ? stepped : dateValue);
}

void CDateEdit::pasteDate()
{
    static const QRegularExpression foreign("[^0-9/]");
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!hasSelectedText() || pasted.contains(foreign))
        return;
    if (const auto entered = displayFormat.readPasted(text().replace(selectionStart(), selectionLength(), pasted)))
        enterDate(*entered);
}

void CDateEdit::selectBlock(int block)
{
    const DateBlocks blocks(text());
    if (blocks.isWhole() && block < DateBlocks::kCount)
        setSelection(blocks.end(block), -blocks.text(block).size()); // backwards: the cursor stands at its start
}

void CDateEdit::erase(QKeyEvent* event)
{
    const bool forward = event->key() == Qt::Key_Delete;
    const int position = forward ? cursorPosition() : cursorPosition() - 1;
    const QString shown = text();
    if (shown == displayFormat.text({}) || position >= shown.size() ||
        (position >= 0 && shown.at(position) == DateBlocks::kSeparator))
        return;
    if (!MassEdit::isControlHeld(hostCtrlHeld))
        slotEditText();
    QLineEdit::keyPressEvent(event);
}

int CDateEdit::currentBlock() const
{
    return DateBlocks(text()).blockAt(cursorPosition());
}

bool CDateEdit::selectionLiesInOneBlock() const
{
    return !selectedText().contains(DateBlocks::kSeparator);
}

void CDateEdit::slotEditText()
{
    if (hostCtrlHeld && MassEdit::markEdited(massEditTarget))
        emit signalMouseClickEv();
}

void CDateEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (key == Qt::Key_Control || key == Qt::Key_Escape) {
        event->ignore(); // these are the dialog's, as Enter is too
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (text() == displayFormat.text(dateValue))
            selectBlock(currentBlock() + 1);
        else
            completeBlock(currentBlock());
        event->ignore();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        erase(event);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        calcInput();
        QLineEdit::keyPressEvent(event);
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        stepBlock(currentBlock(), key == Qt::Key_Up ? 1 : -1);
    } else if (key == Qt::Key_Minus) {
        enterDate({});
        selectBlock(0);
    } else if (event->matches(QKeySequence::Paste)) {
        pasteDate();
    } else if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy) ||
               (digit && selectionLiesInOneBlock())) {
        QLineEdit::keyPressEvent(event);
    }
}

void CDateEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && MassEdit::isControlHeld(hostCtrlHeld) &&
        MassEdit::markUnchanged(massEditTarget))
        emit signalMouseClickEv();

    m_pressSelectedBlock = std::exchange(selectFirstOnClick, false);
    if (m_pressSelectedBlock)
        return selectBlock(0);
    if (hostCtrlHeld)
        emit signalPopup();
    QLineEdit::mousePressEvent(event);
}

void CDateEdit::mouseMoveEvent(QMouseEvent* event)
{
    // An unsteady click must not undo the selection that it made.
    if (!m_pressSelectedBlock)
        QLineEdit::mouseMoveEvent(event);
}

void CDateEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectBlock(0);
}

void CDateEdit::focusOutEvent(QFocusEvent* event)
{
    finishInput();
    QLineEdit::focusOutEvent(event);
    selectFirstOnClick = true;
    emit focusOut();
}

void CDateEdit::resizeEvent(QResizeEvent* event)
{
    m_calendarButton->resize(kButtonWidth, height() - 2);
    m_calendarButton->move(width() - kButtonWidth, 0);
    QLineEdit::resizeEvent(event);
}
