#include "dialogs/StatusWidget.h"

#include <QPainter>
#include <QStyleOption>
#include <QTimer>

namespace {

constexpr int kRestMs = 1000;
constexpr int kLifeMs = 2000;
constexpr int kMsPerPixel = CStatusWidget::interval / 4;
constexpr int kFadePerPixel = 6;
constexpr int kFontPixelSize = 13;
constexpr int kSideMargin = 3;
constexpr int kDescenderRoom = 2;

} // namespace

CStatusWidget::CStatusWidget(QWidget* parent) : QWidget(parent), timer(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // it lies over other controls
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, &CStatusWidget::OnPTmr);
}

void CStatusWidget::addMessage(const QString& text)
{
    messages.prepend({text, 0});
    if (!timer->isActive())
        timer->start();
}

void CStatusWidget::updateMessage(const QString& text)
{
    if (messages.isEmpty() || messages.first().ageMs >= kRestMs)
        addMessage(text);
    else
        messages.first() = {text, 0};
}

void CStatusWidget::OnPTmr()
{
    for (sStatusMessage& message : messages)
        message.ageMs += interval;
    while (!messages.isEmpty() && messages.last().ageMs > kLifeMs)
        messages.removeLast();

    // The last line has faded completely by the time it is removed, so nothing is left to erase.
    if (messages.isEmpty())
        timer->stop();
    else
        repaint();
}

void CStatusWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    QFont font("Arial");
    font.setPixelSize(kFontPixelSize);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);

    const int bottom = height() - kDescenderRoom;
    for (int row = 0; row < messages.size(); ++row) {
        const sStatusMessage& message = messages.at(row);
        const int rise = qMax(0, message.ageMs - kRestMs) / kMsPerPixel;
        const QRect line(kSideMargin, bottom - (row + 1) * lineHeight - rise, width() - 2 * kSideMargin, lineHeight);
        painter.setPen(QColor(0, 0, 0, qMax(0, 255 - rise * kFadePerPixel)));
        // The letters are taller than their row.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, message.text);
    }
}
