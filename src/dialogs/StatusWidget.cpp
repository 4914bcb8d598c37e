#include "dialogs/StatusWidget.h"

#include <QEvent>
#include <QPainter>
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

QFont statusFont()
{
    QFont font("Arial");
    font.setPixelSize(kFontPixelSize);
    return font;
}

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
        repaint();
    }
}

void CStatusWidget::fit()
{
    const QFontMetrics metrics(statusFont());
    int widest = 0;
    for (const sStatusMessage& message : messages)
        widest = qMax(widest, metrics.horizontalAdvance(message.text));
    QSize size = minimumSize().expandedTo(
        {widest + 2 * (kSideMargin + kPlatePadding), int(messages.size()) * lineHeight + kDescenderRoom});
    if (const QWidget* owner = parentWidget()) {
        size = size.boundedTo(owner->size());
        setGeometry(owner->width() - size.width(), m_atBottom ? owner->height() - size.height() : 0, size.width(),
                    size.height());
    } else {
        resize(size);
    }
}

int CStatusWidget::alphaOf(const sStatusMessage& message)
{
    return qMax(0, 255 - riseOf(message) * kFadePerPixel);
}

int CStatusWidget::riseOf(const sStatusMessage& message)
{
    return qMax(0, message.ageMs - restMsOf(message.text)) / kMsPerPixel;
}

QVector<QRect> CStatusWidget::plates() const
{
    const QFontMetrics metrics(statusFont());
    const int bottom = height() - kDescenderRoom;
    QVector<QRect> shown(messages.size());
    // From the oldest, at the top, down: each line rises until it is a pixel from the top edge or from the line
    // above it.
    int highest = 0;
    for (int row = int(messages.size()) - 1; row >= 0; --row) {
        const sStatusMessage& message = messages.at(row);
        const int restTop = bottom - (row + 1) * lineHeight;
        const int top = qMax(restTop - riseOf(message), qMin(restTop, highest + 1));
        shown[row] = QRect(kSideMargin, top, metrics.horizontalAdvance(message.text) + 2 * kPlatePadding, lineHeight);
        highest = top + lineHeight - 1;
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
        painter.drawRoundedRect(plate, kPlatePadding, kPlatePadding);
        QColor ink = textColor;
        ink.setAlpha(alpha);
        painter.setPen(ink);
        painter.drawText(plate.adjusted(kPlatePadding, 0, -kPlatePadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         message.text);
    }
}
