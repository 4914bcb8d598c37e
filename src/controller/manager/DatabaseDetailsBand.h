#pragma once

#include "controller/manager/DatabasePreviews.h"

#include <QWidget>

class AweasomePushButton;
class CAppSettings;

// The dark band under the database manager's cards. Its picture doubles as two buttons, and the path is a link.
class DatabaseDetailsBand : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 95; // at the normal text scale

    // The band and everything on it grow with the text scale in force.
    [[nodiscard]] int heightAtScale() const { return qRound(kHeight * scale()); }

    DatabaseDetailsBand(CAppSettings* settings, QWidget* parent);

    // Without an entry the band is empty.
    void showDetails(const std::optional<sDBPreview>& preview, const QString& modifiedText = {});

signals:
    void openRequested();
    void restoreRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Spot { None, Open, Restore, Link };

    [[nodiscard]] double scale() const;
    // The width in the places of the normal text scale, which the painter is scaled from.
    [[nodiscard]] int plainWidth() const;

    Spot spotAt(const QPoint& point) const;
    void setHovered(Spot spot);
    void placeRestoreButton();
    QFont linkFont() const;
    QString pathLinkText() const;
    QRect linkArea() const;
    void paintPicture(QPainter& painter) const;
    void paintFigures(QPainter& painter) const;

    CAppSettings* m_settings;
    AweasomePushButton* m_restoreButton;
    std::optional<sDBPreview> m_preview;
    QString m_modifiedText;
    Spot m_hovered = Spot::None;
};
