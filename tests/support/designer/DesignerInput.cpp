#include "support/designer/DesignerInput.h"

#include "designer/PaperSizeDlg.h"
#include "designer/window/FieldPalette.h"
#include "designer/window/IconList.h"
#include "dialogs/ColorDialog.h"
#include "support/dialogs/BoxAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

constexpr int kTimeoutMs = 30000;
constexpr int kNudgeIntervalMs = 20;

void xdotool(const QString& commands)
{
    QCOMPARE(QProcess::execute("xdotool", commands.split(' ', Qt::SkipEmptyParts)), 0);
}

QString moveTo(const QPoint& point)
{
    return QString(" mousemove %1 %2 ").arg(point.x()).arg(point.y());
}

// Notes whether any widget has got an event of one type.
class EventWatch : public QObject
{
public:
    explicit EventWatch(QEvent::Type type) : m_type(type) { qApp->installEventFilter(this); }

    bool seen = false;

    bool wait() const
    {
        return QTest::qWaitFor([this] { return seen; }, kTimeoutMs);
    }

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        seen = seen || (event->type() == m_type && target->isWidgetType());
        return false;
    }

    const QEvent::Type m_type;
};

QPoint viewportPoint(const CReportPE* editor, const QPointF& point)
{
    return editor->pageTransform().map(point).toPoint();
}

QWidget* editorOf(const CReportCreator* designer, const QString& caption)
{
    return designer->propertiesWidget->table->cellWidget(propertyCaptions(designer).indexOf(caption), 1);
}

void retype(QLineEdit* edit, const QString& text)
{
    if (text.isEmpty())
        return;
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

void dragMouse(QWidget* widget, const QPoint& from, const QPoint& to)
{
    const QPoint origin = widget->mapToGlobal({}); // the widget may move on the way
    const auto send = [&](QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, widget->mapFromGlobal(origin + point), origin + point, button, held, {});
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void dragOnPage(CReportPE* editor, const QPointF& from, const QPointF& to)
{
    dragMouse(editor->viewport(), viewportPoint(editor, from), viewportPoint(editor, to));
}

void clickOnPage(CReportPE* editor, const QPointF& point)
{
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, viewportPoint(editor, point));
}

QPoint screenPoint(const CReportPE* editor, const QPointF& point)
{
    return editor->viewport()->mapToGlobal(viewportPoint(editor, point));
}

void dragPointer(const QPoint& from, const QPoint& to)
{
    const EventWatch released(QEvent::MouseButtonRelease);
    xdotool(moveTo(from) + "mousedown 1" + moveTo((from + to) / 2) + moveTo(to) + "mouseup 1");
    QVERIFY(released.wait());
}

void dropEntry(CReportCreator* designer, const QString& caption, const QPointF& point, const QString& heldKey)
{
    FieldPalette* palette = designer->fieldTree;
    const QList<QTreeWidgetItem*> entries = palette->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!entries.isEmpty(), qPrintable(caption));
    palette->scrollToItem(entries.last()); // which opens its group
    const QPoint from = palette->viewport()->mapToGlobal(palette->visualItemRect(entries.last()).center());
    dragAndDrop(from, screenPoint(designer->pageEditor, point), heldKey);
}

void dragAndDrop(const QPoint& from, const QPoint& to, const QString& heldKey)
{
    // The drag has an event loop of its own, so a timer must go on from here. It moves the pointer about until the
    // drag has begun, because moves that follow each other closely count as one.
    const EventWatch entered(QEvent::DragEnter);
    const EventWatch dropped(QEvent::Drop);
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, &hand, [&, nudge = 0]() mutable {
        if (!entered.seen)
            return xdotool(moveTo(to + QPoint(1 + ++nudge % 2, 0)));
        hand.stop();
        xdotool((heldKey.isEmpty() ? "" : "keydown " + heldKey) + moveTo(to) + "mouseup 1");
    });
    xdotool(moveTo(from) + "mousedown 1");
    hand.start(kNudgeIntervalMs);
    const bool done = dropped.wait();
    if (!heldKey.isEmpty())
        xdotool("keyup " + heldKey);
    QVERIFY(done);
}

void clickTool(QWidget* window, const QString& toolTip)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->toolTip() == toolTip && button->isVisible() && button->isEnabled())
            return QTest::mouseClick(button, Qt::LeftButton);
    }
    QFAIL(qPrintable("No button to click: " + toolTip));
}

void addBlock(QWidget* window, const QString& title)
{
    DialogDriver driver;
    driver.expect(answerPaperSize(title));
    clickTool(window, "Add Block");
}

QStringList tileTexts(const CIconList* list)
{
    QStringList texts;
    for (const CILItem* tile : list->items())
        texts.append(QString(tile->title + ' ' + tile->subtitle).trimmed() + (tile->selected ? "*" : ""));
    return texts;
}

QStringList propertyCaptions(const CReportCreator* designer)
{
    const QTableWidget* table = designer->propertiesWidget->table;
    QStringList captions;
    for (int row = 0; row < table->rowCount(); ++row)
        captions.append(table->item(row, 0)->text());
    return captions;
}

void chooseProperty(CReportCreator* designer, const QString& caption, const QString& entry)
{
    auto* combo = qobject_cast<QComboBox*>(editorOf(designer, caption));
    QVERIFY2(combo && combo->findText(entry) >= 0, qPrintable(caption + ": " + entry));
    const int steps = combo->findText(entry) - combo->currentIndex();
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(combo->currentText(), entry);
}

void typeProperty(CReportCreator* designer, const QString& caption, const QString& text)
{
    QTableWidget* table = designer->propertiesWidget->table;
    QTableWidgetItem* cell = table->item(propertyCaptions(designer).indexOf(caption), 1);
    QVERIFY2(cell, qPrintable(caption));
    table->editItem(cell);
    auto* edit = qobject_cast<QLineEdit*>(editorOf(designer, caption));
    QVERIFY(edit);
    retype(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(cell->text(), text);
}

void pickColorProperty(CReportCreator* designer, const QString& caption, const QColor& color)
{
    QWidget* button = editorOf(designer, caption);
    QVERIFY2(button, qPrintable(caption));
    DialogDriver driver;
    driver.expect([color](QWidget* picker) {
        qobject_cast<CColorDialog*>(picker)->slotSetColor(color);
        qobject_cast<CColorDialog*>(picker)->slotUpdate();
        clickButton(picker, "OK");
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

DialogDriver::Step answerPaperSize(const QString& title, const QString& width, const QString& height)
{
    return [=](QWidget* window) {
        const auto* dialog = window->findChild<CPaperSizeDlg*>();
        QVERIFY(dialog);
        retype(dialog->titleEdit, title);
        retype(dialog->widthEdit, width);
        retype(dialog->heightEdit, height);
        clickButton(window, "Ok");
    };
}
