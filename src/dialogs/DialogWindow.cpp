#include "dialogs/DialogWindow.h"

#include "platform/FreedMemory.h"
#include "settings/AppSettings.h"
#include "settings/Geometry.h"
#include "settings/Translation.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Grows the places and sizes of controls that stand at fixed places, after their fonts grew.
void growPlaces(const QWidgetList& controls, double scale)
{
    for (QWidget* control : controls) {
        const QRect place = control->geometry();
        const QRect grown(qRound(place.x() * scale), qRound(place.y() * scale), qRound(place.width() * scale),
                          qRound(place.height() * scale));
        if (auto* kitButton = qobject_cast<AweasomePushButton*>(control)) {
            kitButton->resize(grown.size()); // its glyph grows with it
        } else {
            if (control->minimumSize() == control->maximumSize())
                control->setFixedSize(grown.size());
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->icon().isNull())
                button->setIconSize(button->iconSize() * scale);
        }
        control->setGeometry(grown);
    }
}

} // namespace

DialogWindow::DialogWindow(QWidget* parent, Keys keys, Qt::WindowFlags flags) : QDialog(parent, flags), m_keys(keys) {}

// What the panel held, such as a row for each of a million tags, would otherwise stay with the program.
DialogWindow::~DialogWindow()
{
    returnFreedMemoryWhenIdle();
}

void DialogWindow::setVisible(bool visible)
{
    // A push button in a QDialog takes Enter for a click while it has the focus, before the window sees the key.
    if (visible && m_keys == Keys::Swallowed) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->window() == this)
                button->setAutoDefault(false);
        }
    }
    QDialog::setVisible(visible);

    // Hiding deactivates the widget at once, but its window keeps the focus until the window manager is heard from.
    // Shown again before that, it never loses the focus in Qt's eyes, and so nothing would activate the widget again.
    if (isVisible() && windowHandle() && windowHandle() == QGuiApplication::focusWindow() && !isActiveWindow())
        QApplication::setActiveWindow(this);
}

double DialogWindow::scaleFixedLayout(const CAppSettings* settings)
{
    const double scale = settings->textScale;
    setOwnTextScale(this, scale);
    if (m_layoutScale != 1.0 || scale == 1.0)
        return m_layoutScale;
    m_layoutScale = scale;
    scaleFonts(this, scale);
    scaleStyleSheetFonts(this, scale);
    growPlaces(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), scale);
    const QSize grown = (size() * scale).boundedTo(roomOnScreen(this));
    if (minimumSize() == maximumSize())
        setFixedSize(grown);
    resize(grown);
    centreOverOwner(this);
    return scale;
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_keys == Keys::Standard || (key != Qt::Key_Enter && key != Qt::Key_Return && key != Qt::Key_Escape))
        QDialog::keyPressEvent(event);
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (auto* panel = findChild<DialogPanel*>(QString(), Qt::FindDirectChildrenOnly))
        panel->resize(size());
}

DialogPanel::DialogPanel(CAppSettings* settings, QWidget* window) : QWidget(window), settings(settings) {}

void DialogPanel::applyStyle(QWidget* widget, StyleKind kind) const
{
    settings->appstyle->applyWidgetStyle(widget, kind);
}

QLabel* DialogPanel::addLabel(const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, this);
    applyStyle(label, StyleKind::Label);
    label->setGeometry(geometry);
    return label;
}

QPushButton* DialogPanel::addButton(const QString& text, StyleKind kind, const QRect& geometry)
{
    auto* button = new QPushButton(text, this);
    applyStyle(button, kind);
    if (geometry.isValid())
        button->setGeometry(geometry);
    return button;
}

void DialogPanel::setUpWindow(const QString& title, QSize size, Sizing sizing)
{
    applyStyle(this, StyleKind::Dialog);
    resize(size);

    QDialog* dialog = ownWindow();
    if (!dialog)
        return;
    Qt::WindowFlags flags = DialogWindow::kTitleBarFlags;
    flags.setFlag(Qt::WindowMaximizeButtonHint, sizing == Sizing::Resizable);
    dialog->setWindowFlags(flags);
    dialog->setWindowTitle(title);
    if (sizing == Sizing::Fixed)
        dialog->setFixedSize(size);
    dialog->resize(size);
    centreOverOwner(dialog);
}

void DialogPanel::scaleFixedLayout(std::initializer_list<QWidget*> innerPanels)
{
    const double scale = settings->textScale;
    setOwnTextScale(this, scale);
    if (m_layoutScale != 1.0 || scale == 1.0)
        return;
    m_layoutScale = scale;
    // First, so that a button that fits its text measures it in the new font.
    scaleFonts(this, scale);
    scaleStyleSheetFonts(this, scale);
    QWidgetList controls = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* panel : innerPanels)
        controls += panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    growPlaces(controls, scale);

    const QSize grown = scaled(size());
    resize(grown);
    QDialog* dialog = ownWindow();
    if (!dialog)
        return;
    const bool fixed = dialog->minimumSize() == dialog->maximumSize();
    const QSize smallest = fixed ? grown : scaled(dialog->minimumSize()).boundedTo(grown);
    const QSize room = roomOnScreen(this);
    QSize window = grown;
    if (!fitsWithin(smallest, room)) {
        scrollWithin(dialog, smallest);
        // Where only one side is too long, the other keeps room for the scroll bar that it then needs.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (smallest.height() > room.height())
            window.rwidth() += bar;
        if (smallest.width() > room.width())
            window.rheight() += bar;
    }
    window = window.boundedTo(room);
    if (fixed)
        dialog->setFixedSize(window);
    else
        dialog->setMinimumSize(smallest.boundedTo(room));
    dialog->resize(window);
    centreOverOwner(dialog);
}

void DialogPanel::scrollWithin(QDialog* dialog, QSize smallest)
{
    if (dialog->layout())
        return; // a window that lays out its own content keeps it
    auto* scroller = new QScrollArea(dialog);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true); // a panel that places its controls anew takes what room there is
    setMinimumSize(smallest);
    scroller->setWidget(this);
    m_scroller = scroller;
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins({});
    layout->addWidget(scroller);
}

void DialogPanel::closeWindow()
{
    if (QDialog* dialog = ownWindow())
        dialog->close();
}

void DialogPanel::setGripVisible(bool visible)
{
    m_gripVisible = visible;
    update();
}

void DialogPanel::paintCaptions(QPainter&)
{
    // Most panels have labels instead.
}

void DialogPanel::drawCaption(QPainter& painter, const QRect& area, const QString& text, Qt::Alignment alignment)
{
    painter.drawText(area, int(alignment), translateText(text));
}

void DialogPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    settings->appstyle->paintPanel(&painter, this, true, m_gripVisible);
    painter.restore();
    CAppStyle::setPainterFontArial(&painter);
    painter.scale(m_layoutScale, m_layoutScale);
    paintCaptions(painter);
}

void DialogPanel::mousePressEvent(QMouseEvent* event)
{
    // A press that a control passed on is not meant for the window.
    const QDialog* dialog = ownWindow();
    if (event->button() == Qt::LeftButton && !childAt(event->pos()) && dialog && dialog->isWindow() &&
        !dialog->isMaximized())
        m_dragOffset = event->globalPos() - dialog->pos();
    else
        QWidget::mousePressEvent(event);
}

void DialogPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && event->buttons().testFlag(Qt::LeftButton))
        window()->move(event->globalPos() - *m_dragOffset);
    else
        QWidget::mouseMoveEvent(event);
}

void DialogPanel::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

QDialog* DialogPanel::ownWindow() const
{
    QWidget* parent = parentWidget();
    if (m_scroller && parent == m_scroller->viewport())
        parent = m_scroller->parentWidget();
    return qobject_cast<QDialog*>(parent);
}

void centreOverOwner(QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QRect area = owner ? QRect(owner->pos(), owner->size()) : QGuiApplication::primaryScreen()->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
    keepWidgetOnScreen(window);
}
