#pragma once

#include "widgets/aweasome/AweasomeItemViews.h"

class QTimer;

// A tree that reports the row reached with the keyboard (arrows, Home, End, Page Up and Down, typing) as clicked, once
// the keys have come to rest.
class CTreeWidget : public AweasomeTreeWidget
{
    Q_OBJECT

public:
    CTreeWidget(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

public slots:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void emitItemClicked();

private:
    QTimer* clickTimer;
};
