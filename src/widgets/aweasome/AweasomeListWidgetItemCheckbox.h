#pragma once

#include <QColor>
#include <QWidget>

class CAppSettings;

// The visible part of a check row in a list or tree: its text, with a tick in front while it is checked.
class AweasomeListWidgetItemCheckbox : public QWidget
{
    Q_OBJECT

public:
    explicit AweasomeListWidgetItemCheckbox(CAppSettings* settings, QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] bool isChecked() const { return checked; }
    void setChecked(bool value, bool notify = true);
    [[nodiscard]] bool isHovered() const { return hovered; }
    // Room for the tick and the text in the font that paints it, which grows with the text scale.
    [[nodiscard]] QSize sizeHint() const override;

    // The look, read at each paint. The tick is centred in a square as high as the row, moved and enlarged by these.
    double markX = 0;
    double markY = 0;
    double markWidthAdd = 0;
    double markHeightAdd = 0;
    int glyph = 0xF00C;
    QColor markColor{0xA8, 0xA8, 0xA9};
    QColor hoverColor{0xE5, 0xF3, 0xFF};
    QColor textColor{Qt::black};

signals:
    void valueCustomChanged();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] double scale() const;
    [[nodiscard]] QFont textFont() const;

    CAppSettings* settings;
    QString m_text;
    bool checked = false;
    bool hovered = false;
};
