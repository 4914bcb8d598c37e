#pragma once

#include "widgets/aweasome/AweasomeComboBoxAbstract.h"

#include <QComboBox>
#include <QFontComboBox>

// The kit's combo box: flat, with a glyph for its arrow.
class AweasomeComboBox : public QComboBox, public AweasomeComboBoxAbstract
{
    Q_OBJECT

public:
    // The flag is kept for the owner; nothing in the kit depends on it.
    AweasomeComboBox(bool flag, const QString& styleId, CAppSettings* settings, QWidget* parent = nullptr);
    AweasomeComboBox(bool flag, const QString& styleId, CAppSettings* settings, int glyph, QWidget* parent);
    AweasomeComboBox(bool flag, const QString& styleId, CAppSettings* settings, int glyph, const QColor& color,
                     QWidget* parent);

    using QComboBox::setGeometry;

    [[nodiscard]] bool flag() const { return m_flag; }
    void showPopup() override;

protected:
    void updateStyle() override;
    void baseShowPopup() override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_flag;
};

// A font chooser with the look of AweasomeComboBox. Its creator applies the rules with refreshStyle().
class AweasomeFontComboBox : public QFontComboBox, public AweasomeComboBoxAbstract
{
    Q_OBJECT

public:
    AweasomeFontComboBox(const QString& styleId, CAppSettings* settings, QWidget* parent = nullptr);

    using QFontComboBox::setGeometry;

    void showPopup() override;

protected:
    void updateStyle() override;
    void baseShowPopup() override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
