#include "dialogs/StatusWidget.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kRestMs = 1000;
constexpr int kFadeMs = 1000;       // from the end of the rest to the line's removal, which is one tick later
constexpr int kMsPerCharacter = 40; // reading 25 characters a second
constexpr int kLongestRestMs = 8000;
constexpr int kMsPerPixel = CStatusWidget::interval / 4;
constexpr int kFadePerPixel = 6;
constexpr int kFontPixelSize = 13;
constexpr int kSideMargin = 3;
constexpr int kPlatePadding = 4;
constexpr int kDescenderRoom = 2;

} // namespace

// Opaque and far apart: the text keeps a contrast of more than 15 to 1 at rest, whatever the scheme's colours.
const QColor CStatusWidget::plateColor(255, 255, 255);
const QColor CStatusWidget::textColor(0, 0, 0);

CStatusWidget::CStatusWidget(QWidget* parent) : QWidget(parent), timer(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // it lies over other controls
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, &CStatusWidget::OnPTmr);
    if (parent)
        parent->installEventFilter(this); // to keep to its corner
}

int CStatusWidget::restMsOf(const QString& text)
{
    return qBound(kRestMs, int(text.size()) * kMsPerCharacter, kLongestRestMs);
}

void CStatusWidget::keepToBottom()
{
    m_atBottom = true;
    fit();
}

void CStatusWidget::keepToFreeRoom(std::function<QRect()> freeRoom, std::function<QRect()> otherwise)
{
    m_freeRoom = std::move(freeRoom);
    m_otherwise = std::move(otherwise);
    fit();
}

void CStatusWidget::setTextScale(double scale)
{
    m_scale = scale;
    fit();
}

void CStatusWidget::setSmallestSize(QSize plain)
{
    m_smallest = plain;
    fit();
}

int CStatusWidget::scaled(int length) const
{
    return qRound(length * m_scale);
}

int CStatusWidget::rowHeight() const
{
    return scaled(lineHeight);
}

QString CStatusWidget::shownText(const sStatusMessage& message) const
{
    const int room = width() - 2 * (scaled(kSideMargin) + scaled(kPlatePadding));
    return fittedText(message.text, QFontMetrics(statusFont()), room);
}

QString CStatusWidget::fittedText(const QString& text, const QFontMetrics& metrics, int room)
{
    // Measured as the widget is sized: Qt's shortening measures a little wider, and would cut a line that fits.
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    // A path gives up the folders between its ends; the words before it stay whole.
    const int path = text.indexOf(QRegularExpression(R"((^|\s)(/|~/|[A-Za-z]:\\))"));
    if (path >= 0) {
        const int start = text.at(path).isSpace() ? path + 1 : path;
        const QString words = text.left(start);
        const int left = room - metrics.horizontalAdvance(words);
        if (left > metrics.horizontalAdvance(QStringLiteral("/\u2026/")))
            return words + metrics.elidedText(text.mid(start), Qt::ElideMiddle, left);
    }
    return metrics.elidedText(text, Qt::ElideRight, room);
}

QFont CStatusWidget::statusFont() const
{
    QFont font("Arial");
    font.setPixelSize(scaled(kFontPixelSize));
    return font;
}

void CStatusWidget::addMessage(const QString& text)
{
    messages.prepend({text, 0});
    fit();
    if (!timer->isActive())
        timer->start();
}

void CStatusWidget::updateMessage(const QString& text)
{
    if (messages.isEmpty() || messages.first().ageMs >= kRestMs) {
        addMessage(text);
        return;
    }
    messages.first() = {text, 0};
    fit();
}

void CStatusWidget::finishMessage(const QString& started, const QString& outcome)
{
    const auto line = std::find_if(messages.begin(), messages.end(),
                                   [&](const sStatusMessage& message) { return message.text == started; });
    if (line == messages.end()) {
        addMessage(outcome);
        return;
    }
    *line = {outcome, 0};
    fit();
    if (!timer->isActive())
        timer->start();
}

void CStatusWidget::OnPTmr()
{
    for (sStatusMessage& message : messages)
        message.ageMs += interval;
    const auto expired = [](const sStatusMessage& message) { return message.ageMs > restMsOf(message.text) + kFadeMs; };
    messages.erase(std::remove_if(messages.begin(), messages.end(), expired), messages.end());

    // The last line has faded completely by the time it is removed, so nothing is left to erase.
    if (messages.isEmpty()) {
        timer->stop();
        fit();
    } else {
        fit(); // the room that it keeps to may have changed under it, as when the ribbon shows another page
        repaint();
    }
}

QSize CStatusWidget::neededSize() const
{
    const QFontMetrics metrics(statusFont());
    int widest = 0;
    for (const sStatusMessage& message : messages)
        widest = qMax(widest, metrics.horizontalAdvance(message.text));
    return QSize(widest + 2 * (scaled(kSideMargin) + scaled(kPlatePadding)),
                 int(messages.size()) * rowHeight() + scaled(kDescenderRoom));
}

QSize CStatusWidget::wantedSize() const
{
    return neededSize().expandedTo({scaled(m_smallest.width()), scaled(m_smallest.height())});
}

QRect CStatusWidget::cornerClearOf(const QRect& pane, const QSize& wanted, const QVector<QRect>& pictures)
{
    if (wanted.height() > pane.height())
        return {};
    const QSize size = wanted.boundedTo(pane.size()); // a line wider than the pane is shortened to it
    const QRect corners[] = {
        QRect(QPoint(pane.right() + 1 - size.width(), pane.bottom() + 1 - size.height()), size),
        QRect(QPoint(pane.left(), pane.bottom() + 1 - size.height()), size),
        QRect(QPoint(pane.right() + 1 - size.width(), pane.top()), size),
        QRect(pane.topLeft(), size),
    };
    for (const QRect& corner : corners) {
        if (std::none_of(pictures.begin(), pictures.end(),
                         [&](const QRect& picture) { return picture.intersects(corner); }))
            return corner;
    }
    return {};
}

void CStatusWidget::fit()
{
    const QSize needed = neededSize();
    QSize size = wantedSize();
    const QWidget* owner = parentWidget();
    if (!owner) {
        resize(size);
        return;
    }
    if (m_freeRoom) {
        const QRect room = m_freeRoom();
        if (room.width() >= needed.width() && room.height() >= needed.height()) {
            size = size.boundedTo(room.size());
            setGeometry(room.right() + 1 - size.width(), room.top(), size.width(), size.height());
            return;
        }
    }
    const QRect area = m_otherwise ? m_otherwise() : owner->rect();
    size = size.boundedTo(area.size());
    const bool atBottom = m_atBottom || m_freeRoom;
    setGeometry(area.right() + 1 - size.width(), atBottom ? area.bottom() + 1 - size.height() : area.top(),
                size.width(), size.height());
}

// A line fades as far as it has risen in plain pixels, at any text size.
int CStatusWidget::alphaOf(const sStatusMessage& message) const
{
    return qMax(0, 255 - qMax(0, message.ageMs - restMsOf(message.text)) / kMsPerPixel * kFadePerPixel);
}

int CStatusWidget::riseOf(const sStatusMessage& message) const
{
    return scaled(qMax(0, message.ageMs - restMsOf(message.text)) / kMsPerPixel);
}

QVector<QRect> CStatusWidget::plates() const
{
    const QFontMetrics metrics(statusFont());
    const int pitch = rowHeight();
    const int bottom = height() - scaled(kDescenderRoom);
    QVector<QRect> shown(messages.size());
    // From the oldest, at the top, down: each line rises until it is a pixel from the top edge or from the line
    // above it.
    int highest = 0;
    for (int row = int(messages.size()) - 1; row >= 0; --row) {
        const sStatusMessage& message = messages.at(row);
        const int restTop = bottom - (row + 1) * pitch;
        const int top = qMax(restTop - riseOf(message), qMin(restTop, highest + 1));
        shown[row] = QRect(scaled(kSideMargin), top,
                           metrics.horizontalAdvance(shownText(message)) + 2 * scaled(kPlatePadding), pitch);
        highest = top + pitch - 1;
    }
    return shown;
}

bool CStatusWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fit();
    return QWidget::eventFilter(watched, event);
}

void CStatusWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    painter.setFont(statusFont());
    painter.setRenderHint(QPainter::Antialiasing);

    const QVector<QRect> shown = plates();
    for (int row = 0; row < shown.size(); ++row) {
        const sStatusMessage& message = messages.at(row);
        const int alpha = alphaOf(message);
        if (alpha == 0)
            continue;
        const QRect& plate = shown[row];
        QColor back = plateColor;
        back.setAlpha(alpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRoundedRect(plate, scaled(kPlatePadding), scaled(kPlatePadding));
        QColor ink = textColor;
        ink.setAlpha(alpha);
        painter.setPen(ink);
        painter.drawText(plate.adjusted(scaled(kPlatePadding), 0, -scaled(kPlatePadding), 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, shownText(message));
    }
}
