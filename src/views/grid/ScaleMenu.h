#pragma once

#include <QLabel>
#include <QMenu>

class CAppSettings;

// A popup that carries widgets in place of entries.
class CMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

    bool shown = false;

signals:
    void mousePressSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// Shows a size in pixels. With settings its unit is translated.
class PixLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PixLabel(CAppSettings* settings, QWidget* parent = nullptr) : QLabel(parent), settings(settings) {}

    CAppSettings* settings;
};

void setPixelLabelText(PixLabel* label, int pixels);
