#pragma once

#include <QMainWindow>

class CAppSettings;
class CCollector;

// The program's one top-level window. The controller fills it and does all the work.
class KZ : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{900, 600};

    explicit KZ(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~KZ() override;

    // Shows the window as the settings ask: where and how it was left, or in the middle of the screen.
    void showAtStart();
    bool isStartMaximized() const { return startMaximized; }

    // The position of the frame and the size of the content, kept inside the available part of a screen.
    static QRect initialGeometry(const CAppSettings& settings, const QRect& available);

    CCollector* const mainWidget;

signals:
    // The work is saved or given up, and the program may end.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool startMaximized = false;
};
