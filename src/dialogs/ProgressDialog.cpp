#include "dialogs/ProgressDialog.h"

#include "settings/AppSettings.h"
#include "settings/Translation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <limits>

namespace {

constexpr QSize kInitialSize(200, 45);
constexpr QSize kStandardSize(250, 80);
constexpr QRect kStandardCancelButton(160, 55, 80, 20);
constexpr int kExposeTimeoutMs = 200;
constexpr int kExposePollMs = 2;

} // namespace

CProgressDialog::CProgressDialog(QWidget* parent)
    : DialogWindow(parent),
      progressBar(new QProgressBar(this)),
      cancelButton(new QPushButton(this)),
      mainLabel(new QLabel(this)),
      advLabel(new QLabel(this))
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::WindowModal);
    resize(kInitialSize);
    mainLabel->setAlignment(Qt::AlignCenter);
    // The application's font is too tall for the 15 pixels that the main text gets.
    mainLabel->setStyleSheet("font-size: 13px;");
    advLabel->setStyleSheet("font-size: 11px;");
    connect(cancelButton, &QPushButton::clicked, this, &CProgressDialog::cancel);
}

CProgressDialog::CProgressDialog(const QString& labelText, const QString& cancelButtonText, int minimum, int maximum,
                                 QWidget* parent)
    : CProgressDialog(parent)
{
    setRange(minimum, maximum);
    setCancelButtonText(cancelButtonText);
    setWindowTitle(labelText);
    setLabelText(labelText);
}

void CProgressDialog::applyStandardLook(const CAppSettings* settings, Cancel cancel)
{
    m_standardLook = true;
    setStyleSheet(settings->appstyle->progressBarStyle);
    settings->appstyle->applyWidgetStyle(cancelButton, StyleKind::CancelButton);
    setCancelButtonText(translateText("Cancel"));
    cancelButton->setHidden(cancel == Cancel::Hidden);
    setFixedSize(kStandardSize);
    placeControls();
    scaleFixedLayout(settings);
    placeControls();
}

void CProgressDialog::showAndPaint()
{
    show();
    const QPointer<QWindow> window = windowHandle();
    const QDeadlineTimer deadline(kExposeTimeoutMs);
    do
        waitMs(kExposePollMs);
    while (window && !window->isExposed() && !deadline.hasExpired());
}

void CProgressDialog::setLabelText(const QString& text)
{
    mainLabel->setText(text);
}

void CProgressDialog::setCancelButtonText(const QString& text)
{
    cancelButton->setText(text);
}

void CProgressDialog::hideCancelButton()
{
    cancelButton->hide();
}

void CProgressDialog::setRange(int minimum, int maximum)
{
    setMinimum(minimum);
    setMaximum(maximum);
}

int CProgressDialog::value() const
{
    return progressBar->value();
}

void CProgressDialog::setPrecision(int decimals)
{
    precision = decimals;
}

void CProgressDialog::setPrecisionForCount(int count)
{
    precision = 0;
    for (qint64 steps = 100; steps < count; steps *= 10)
        ++precision;
}

void CProgressDialog::cancel()
{
    m_canceled = true;
    emit canceled();
}

void CProgressDialog::setValue(double val)
{
    if (std::isnan(val))
        return;
    if (std::abs(val) <= std::numeric_limits<int>::max())
        progressBar->setValue(static_cast<int>(val));
    const double percent = progressBar->maximum() == 0 ? NAN : val / progressBar->maximum() * 100;
    if (std::isfinite(percent))
        progressBar->setFormat(QString::number(percent, 'f', precision) + '%');
}

void CProgressDialog::setValue(int val)
{
    setValue(static_cast<double>(val));
}

void CProgressDialog::setValueWait(double val, int milisec)
{
    if (std::isnan(val))
        return;
    setValue(val);
    QCoreApplication::processEvents(QEventLoop::AllEvents, milisec);
}

void CProgressDialog::setAdvStr(const QString& str)
{
    advLabel->setText(str);
}

void CProgressDialog::setMaximum(int val)
{
    progressBar->setMaximum(val);
}

void CProgressDialog::setMinimum(int val)
{
    progressBar->setMinimum(val);
}

void CProgressDialog::resizeEvent(QResizeEvent*)
{
    placeControls();
}

void CProgressDialog::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event); // centres it over its owner
    // A window that the desktop merely brings back must not start its owner's work a second time.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &CProgressDialog::showEventFinished);
}

void CProgressDialog::closeEvent(QCloseEvent* event)
{
    // The window's modality is all that keeps commands away from half-done work.
    if (event->spontaneous())
        event->ignore();
    else
        DialogWindow::closeEvent(event);
}

void CProgressDialog::placeControls()
{
    // The places are those of the normal text size, grown by the window's scale.
    const double scale = layoutScale();
    const auto grown = [scale](const QRect& place) {
        return QRect(qRound(place.x() * scale), qRound(place.y() * scale), qRound(place.width() * scale),
                     qRound(place.height() * scale));
    };
    const int width = qRound(this->width() / scale);
    const int height = qRound(this->height() / scale);
    const QRect main(5, 5, width - 10, qMax(0, height - 65));
    mainLabel->setGeometry(grown(main));
    progressBar->setGeometry(grown({5, main.bottom() + 6, width - 10, 25}));
    cancelButton->setGeometry(grown(m_standardLook ? kStandardCancelButton : QRect(width - 65, height - 30, 60, 25)));
    advLabel->setGeometry(grown({7, 55, width - 100, 20}));
}

bool ThrottledProgress::report(double value)
{
    if (m_dialog && m_throttle.isDue()) {
        m_dialog->setValue(value);
        QCoreApplication::processEvents();
        m_throttle.restart();
    }
    return !m_dialog || !m_dialog->wasCanceled();
}
