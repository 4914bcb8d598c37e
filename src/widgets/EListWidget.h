#pragma once

#include "widgets/aweasome/AweasomeItemViews.h"

// The list for grids of tiles and for editable rows. In a mass edit a click on it marks its owner.
class CEListWidget : public AweasomeListWidget
{
    Q_OBJECT

public:
    // A null owner stands for the list itself; without a flag nothing is marked.
    CEListWidget(CAppSettings* settings, const QString& styleId, const bool* unmarkFlag, QWidget* parent,
                 QWidget* owner);
    CEListWidget(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

    // Tiles in one visual row; below 1 the arrow keys work as in any list.
    [[nodiscard]] int itemsPerRow() const { return m_itemsPerRow; }
    void setItemsPerRow(int count) { m_itemsPerRow = count; }
    // How far the selected tile was from the end of its row at the last Up or Down key.
    [[nodiscard]] int keyRowOffset() const { return m_keyRowOffset; }
    // -1 when nothing is selected.
    [[nodiscard]] int selectedRow() const;

    [[nodiscard]] bool isPaintingDisabled() const { return paintingDisabled; }
    void setPaintingDisabled(bool disabled);
    [[nodiscard]] bool emitsMousePressed() const { return emitMousePressed; }
    void setEmitMousePressed(bool enabled) { emitMousePressed = enabled; }
    [[nodiscard]] bool emitsMouseReleased() const { return emitMouseReleased; }
    void setEmitMouseReleased(bool enabled) { emitMouseReleased = enabled; }

    // From now on the vertical scroll position stays between the two values.
    void setScrollLimits(int lower, int upper);

signals:
    // Sent at every layout request, as after a row was renamed in place.
    void signalEdited();
    // Sent whenever a child goes away, as at the end of a drag.
    void signalMoved();
    void signalSelectedRowDown(int visualRow);
    void signalSelectedRowUp(int visualRow);
    void mouseReleasedSignal();
    void mousePressedSignal();

public slots:
    void keyPressEvent(QKeyEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void reportRowStep(int key);
    void verticalSliderMoved(int value);

    int scrollUpperLimit = 0;
    int scrollLowerLimit = 0;
    int m_itemsPerRow = -1;
    int m_keyRowOffset = -1;
    bool paintingDisabled = false;
    bool emitMousePressed = false;
    bool emitMouseReleased = false;
    const bool* unmarkFlag;
    QWidget* massEditOwner;
};
