#pragma once

#include <QColor>
#include <QString>

class CAppSettings;
class QComboBox;
class QPainter;
class QStyleOptionComboBox;
class QStyleOptionSpinBox;
class QWidget;

// What the combo boxes, the spin box and the time edit share: arrows drawn from the icon font in an accent colour, and
// style rules that hold only inside the window that the style id names.
class AweasomeComboBoxAbstract
{
public:
    static constexpr int kUpGlyph = 0xF106;
    static constexpr int kDownGlyph = 0xF107;
    static constexpr QRgb kAccentColor = 0xFF4FADD8;

    virtual ~AweasomeComboBoxAbstract() = default;
    Q_DISABLE_COPY_MOVE(AweasomeComboBoxAbstract)

    // Rebuilds the kit's rules from the colour scheme and appends them: call it after setting a style sheet.
    void refreshStyle();
    // These two act on the host, so on a spin box or time edit they do nothing.
    void addStyleSheet(const QString& rules);
    void setGeometry(int x, int y, int width, int height);

    void setHovered(bool hovered) { m_hovered = hovered; }

    // Kept for the owner; the kit makes no use of them.
    [[nodiscard]] int auxCount() const { return m_auxCount; }
    void setAuxCount(int count) { m_auxCount = count; }
    [[nodiscard]] bool auxFlag() const { return m_auxFlag; }
    void setAuxFlag(bool flag) { m_auxFlag = flag; }

protected:
    // The host is the combo box that this object is part of; spin editors have none.
    AweasomeComboBoxAbstract(const QString& styleId, CAppSettings* settings, int glyph, const QColor& color,
                             QComboBox* host);

    virtual void updateStyle() = 0;
    virtual void baseShowPopup() = 0;

    void showPopup();

    // These paint the whole editor, with glyphs in place of the style's own arrows and buttons.
    void paintComboBox(QStyleOptionComboBox option);
    void paintSpinEditor(QWidget* editor, const QStyleOptionSpinBox& option, int upGlyph);

    // A grey in the colours of the scheme, as style-sheet text.
    [[nodiscard]] QString tint(const QString& grey) const;

    QString m_styleId;
    QString m_styleText;

private:
    void paintArrow(QPainter& painter) const;
    [[nodiscard]] QColor arrowColor(const QWidget* editor) const;

    QComboBox* m_host;
    CAppSettings* m_settings;
    int m_glyph;
    QColor m_arrowColor;
    QColor m_arrowHoverColor;
    bool m_hovered = false;
    bool m_firstPopup = true;
    int m_auxCount = 0;
    bool m_auxFlag = false;
};
