#pragma once

#include "widgets/aweasome/AweasomeComboBoxAbstract.h"

#include <QSpinBox>

// The kit's spin box: underlined, with glyphs for its buttons.
class AweasomeSpinBox : public QSpinBox, public AweasomeComboBoxAbstract
{
    Q_OBJECT

public:
    AweasomeSpinBox(const QString& styleId, CAppSettings* settings, QWidget* parent = nullptr);

    using QSpinBox::setGeometry;

    void addStyleSheet(const QString& rules);
    [[nodiscard]] int upGlyph() const { return m_upGlyph; }
    void setUpGlyph(int glyph) { m_upGlyph = glyph; }

protected:
    void updateStyle() override {}
    void baseShowPopup() override {}
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_upGlyph = kUpGlyph;
};
