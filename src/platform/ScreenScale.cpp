#include "platform/ScreenScale.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

// The scale for screens whose roominess reaches the bound.
struct ScaleStep {
    double bound;
    int percent;
    bool exclusive = false;
};

constexpr ScaleStep kUsualScreenSteps[] = {{3.0, 100}, {2.2, 125},  {2.0, 150}, {1.7, 175, true},
                                           {1.5, 200}, {1.33, 225}, {0.0, 100}};
constexpr ScaleStep kWideScreenSteps[] = {{2.2, 100}, {1.7, 125, true}, {1.5, 150}, {1.2, 175}, {0.0, 200}};

template <size_t N>
int percentFor(double roominess, const ScaleStep (&steps)[N])
{
    for (const ScaleStep& step : steps) {
        if (step.exclusive ? roominess > step.bound : roominess >= step.bound)
            return step.percent;
    }
    return steps[N - 1].percent;
}

} // namespace

int startupScreenWidth()
{
    static const int width = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return qMax(1, qRound(screen->geometry().width() * screen->devicePixelRatio()));
    }();
    return width;
}

int screenScalePercent()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen->geometry().width();
    const int percent = width * 100 / startupScreenWidth();

    // Many widgets ask; the same answer over and over would crowd everything else out of the log.
    static int loggedWidth = 0;
    if (std::exchange(loggedWidth, width) != width) {
        qDebug("%d   %d    %d", width, startupScreenWidth(), percent);
        qDebug() << screen->virtualSize();
    }
    return percent;
}

int calcUiScalePercent()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return calcUiScalePercent(screen->geometry().size(), screen->logicalDotsPerInch());
}

int calcUiScalePercent(QSize screen, double dotsPerInch)
{
    constexpr double kReferenceDpi = 216;
    constexpr double kReferenceLongSide = 1776;
    constexpr double kReferenceShortSide = 1080;

    const double longSide = qMax(screen.width(), screen.height());
    const double shortSide = qMin(screen.width(), screen.height());
    const double roominess = qMin(longSide * kReferenceDpi / (dotsPerInch * kReferenceLongSide),
                                  shortSide * kReferenceDpi / (dotsPerInch * kReferenceShortSide));
    return longSide < 2 * shortSide ? percentFor(roominess, kUsualScreenSteps)
                                    : percentFor(roominess, kWideScreenSteps);
}
