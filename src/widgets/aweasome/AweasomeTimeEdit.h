#pragma once

#include "widgets/TimeEdit.h"
#include "widgets/aweasome/AweasomeComboBoxAbstract.h"

// The kit's time editor: underlined, with glyphs for its buttons.
class AweasomeTimeEdit : public CTimeEdit, public AweasomeComboBoxAbstract
{
    Q_OBJECT

public:
    AweasomeTimeEdit(const QString& styleId, const bool* controlFlag, CAppSettings* settings,
                     QWidget* parent = nullptr);

    using CTimeEdit::setGeometry;

    // Not applied by the constructor: owners append it after their own styling.
    [[nodiscard]] QString baseStyleSheet() const { return m_baseStyle; }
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
    QString m_baseStyle;
};
