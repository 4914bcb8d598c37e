#pragma once

#include <QLabel>

// A label that stays at the left edge of its parent and can refuse to shrink below a remembered size.
class CFastEdit : public QLabel
{
    Q_OBJECT

public:
    explicit CFastEdit(QWidget* parent = nullptr);

    [[nodiscard]] bool isFreeSize() const { return freeSize; }
    // Turning the free size off remembers the present minimum size.
    void setFreeSize(bool free);

    // These hide QWidget's: unless the size is free, none goes below the remembered one.
    void resize(int width, int height) { resize(QSize(width, height)); }
    void resize(const QSize& size);
    void setMinimumSize(int width, int height) { setMinimumSize(QSize(width, height)); }
    void setMinimumSize(const QSize& size);
    void setMinimumWidth(int width);

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    [[nodiscard]] QSize clamped(const QSize& size) const;

    bool freeSize = true;
    QSize rememberedMinimumSize;
};
