#pragma once

#include <QImage>
#include <QStyledItemDelegate>

// Draws an item as a card with a soft shadow, a title above its display text and a picture at the right.
class MaterializeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role {
        TitleRole = 280,     // QString
        PictureRole = 282,   // QImage
        TitleFontRole = 283, // QFont
        ScaleRole = 284,     // double: of the title's place and the picture, 1 when missing
    };

    // How far a shadow reaches beyond its card, at most.
    static constexpr int kReach = 25;

    explicit MaterializeItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    [[nodiscard]] const QImage& shadow(const QSize& cardSize, int fontHeight) const;

    // All cards of a list have one size, so the last shadow is nearly always the next one too.
    mutable QImage m_shadow;
    mutable QSize m_shadowCardSize;
    mutable int m_shadowFontHeight = 0;
};
