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
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFootDepth = 40; // of a panel's foot, where its buttons stand, at the normal text size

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

// The one way a layout of fixed places grows: the fonts first, so that a button that fits its text measures it in the
// new font, then the places and sizes of the controls.
void growFixedLayout(QWidget* holder, const QWidgetList& controls, double scale)
{
    scaleFonts(holder, scale);
    scaleStyleSheetFonts(holder, scale);
    growPlaces(controls, scale);
}

bool actsOnTheWindow(const QWidget* control)
{
    return qobject_cast<const QPushButton*>(control) || qobject_cast<const QToolButton*>(control);
}

// The row that acts on the window, at the foot of its panel: `top` is where the row begins.
struct ButtonRow {
    int top = 0;
    QList<QWidget*> controls;
};

// The controls of the panel with their places on it. A plain widget that holds controls is a page of them; what it
// holds stands on the panel, but only the panel's own children can move into the row.
void listControls(const QWidget* holder, QPoint offset, const QWidget* panel,
                  std::vector<std::pair<QWidget*, QRect>>& controls)
{
    for (QWidget* child : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(panel))
            continue;
        const QRect place = child->geometry().translated(offset);
        if (child->metaObject() == &QWidget::staticMetaObject)
            listControls(child, place.topLeft(), panel, controls);
        else
            controls.emplace_back(holder == panel ? child : nullptr, place);
    }
}

// The buttons below all of the content; or else the buttons at the foot with the small controls beside them, such as
// a check box, where nothing taller reaches down there. `foot` is the depth of the foot at the panel's scale.
ButtonRow buttonRowOf(const QWidget* panel, int foot)
{
    std::vector<std::pair<QWidget*, QRect>> controls;
    listControls(panel, {}, panel, controls);
    const auto rowFrom = [&controls, panel](int top) {
        ButtonRow row{top, {}};
        QRect placed;
        for (const auto& [control, place] : controls) {
            if (place.bottom() >= top && (place.top() < top || !control))
                return ButtonRow{};
            if (place.top() >= top) {
                row.controls.append(control);
                placed |= place;
            }
        }
        // The strip takes the row with as much room above it as below: the blank between the content and the row
        // scrolls with the content, and is no height taken from it.
        if (!placed.isEmpty())
            row.top = std::max(top, placed.top() - std::max(0, panel->height() - 1 - placed.bottom()));
        return row;
    };

    int contentBottom = 0;
    for (const auto& [control, place] : controls) {
        if (!control || !actsOnTheWindow(control))
            contentBottom = std::max(contentBottom, place.bottom() + 1);
    }
    // A button that stands beside the content is content too, and may reach further down.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [control, place] : controls) {
            if (place.top() < contentBottom && place.bottom() >= contentBottom) {
                contentBottom = place.bottom() + 1;
                grew = true;
            }
        }
    }
    // A row deeper than a quarter of the panel is no foot but the content itself.
    if (ButtonRow row = rowFrom(contentBottom); !row.controls.isEmpty() && contentBottom >= panel->height() * 3 / 4)
        return row;

    int top = panel->height();
    for (const auto& [control, place] : controls) {
        if (control && actsOnTheWindow(control) && place.bottom() >= panel->height() - foot)
            top = std::min(top, place.top());
    }
    for (const auto& [control, place] : controls) {
        if (place.bottom() >= top && place.height() <= foot)
            top = std::min(top, place.top());
    }
    return rowFrom(top);
}

// The strip below a panel's scrolling content that holds the row at the panel's foot, so that it stays in view. The
// row keeps the order and the spacing of its controls, and its centre where it stood across the panel; where the
// strip is narrower than the row, the gaps between the controls shrink alike.
class ButtonStrip : public QWidget
{
public:
    ButtonStrip(QWidget* panel, const ButtonRow& row, QWidget* window)
        : QWidget(window), m_panel(panel), m_panelWidth(panel->width())
    {
        setStyleSheet(panel->styleSheet());
        setFont(panel->font());
        setFixedHeight(panel->height() - row.top);
        for (QWidget* control : row.controls)
            m_row = m_row.united(control->geometry());
        for (QWidget* control : row.controls) {
            m_controls.push_back({control, control->geometry().topLeft() - QPoint(m_row.x(), row.top)});
            control->setParent(this);
            control->show();
        }
        std::sort(m_controls.begin(), m_controls.end(),
                  [](const auto& one, const auto& other) { return one.second.x() < other.second.x(); });
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        int gaps = 0;
        int reached = 0;
        for (const auto& [control, offset] : m_controls) {
            gaps += std::max(0, offset.x() - reached);
            reached = std::max(reached, offset.x() + control->width());
        }
        const int removed = std::min(gaps, std::max(0, m_row.width() - width()));
        const int rowWidth = m_row.width() - removed;
        const int centre = m_panelWidth > 0 ? qRound(double(m_row.center().x()) * width() / m_panelWidth) : 0;
        const int left = std::max(0, std::min(centre - rowWidth / 2, width() - rowWidth));

        double cut = 0; // of the gaps so far
        reached = 0;
        for (const auto& [control, offset] : m_controls) {
            if (gaps > 0)
                cut += double(std::max(0, offset.x() - reached)) * removed / gaps;
            control->move(left + offset.x() - qRound(cut), offset.y());
            reached = std::max(reached, offset.x() + control->width());
        }
    }

    // As the panel paints its own background.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(m_panel);
        option.rect = rect();
        m_panel->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, m_panel);
    }

private:
    QPointer<QWidget> m_panel;
    int m_panelWidth;
    QRect m_row;
    std::vector<std::pair<QWidget*, QPoint>> m_controls; // each with its place from the row's top left corner
};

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
    growFixedLayout(this, findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), scale);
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
    QWidgetList controls = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* panel : innerPanels)
        controls += panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    growFixedLayout(this, controls, scale);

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
        // The row of buttons at the foot of a fixed panel stays in view below the content, which scrolls.
        const ButtonRow row = fixed && !dialog->layout() ? buttonRowOf(this, scaled(kFootDepth)) : ButtonRow{};
        const int rowHeight = row.controls.isEmpty() ? 0 : grown.height() - row.top;
        const QSize content(smallest.width(), smallest.height() - rowHeight);
        scrollWithin(dialog, content, row.controls.isEmpty() ? nullptr : new ButtonStrip(this, row, dialog));
        // Where only one side is too long, the other keeps room for the scroll bar that it then needs.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (content.height() > room.height() - rowHeight)
            window.rwidth() += bar;
        if (content.width() > room.width())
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

bool DialogPanel::fitsAcrossAtTextScale(QSize size) const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return qRound(size.width() * settings->textScale) + bar <= roomOnScreen(this).width();
}

bool DialogPanel::fitsOnScreenAtTextScale(QSize size) const
{
    const double scale = settings->textScale;
    return fitsWithin(QSize(qRound(size.width() * scale), qRound(size.height() * scale)), roomOnScreen(this));
}

void DialogPanel::scrollWithin(QDialog* dialog, QSize smallest, QWidget* strip)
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
    layout->setSpacing(0);
    layout->addWidget(scroller);
    if (strip)
        layout->addWidget(strip);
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
