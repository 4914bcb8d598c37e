#pragma once

#include "database/model/Layout.h"

#include <QBasicTimer>
#include <QWidget>

#include <optional>

class CAppSettings;

// A tile of the layout manager: one field of a layout, whose look it carries from zone to zone.
class CLMItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize{150, 22};

    CLMItem(CAppSettings* settings, QWidget* parent);

    void setSelected(bool selected);
    // The first place is taken at once.
    void slideTo(const QPoint& target);

    [[nodiscard]] QPixmap dragPixmap() const;
    [[nodiscard]] QByteArray dragPayload() const;
    void readDragPayload(const QByteArray& payload);

    QString caption;
    int fieldIndex = -1;
    layoutFieldType look; // its zone and key are not kept up to date

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void drawTile(QPainter& painter, bool withBackground) const;

    CAppSettings* const settings;
    bool m_selected = false;
    std::optional<QPoint> m_target;
    QBasicTimer m_slideTimer; // runs only while the tile is on its way
};
