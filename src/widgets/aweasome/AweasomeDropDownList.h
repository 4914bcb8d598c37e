#pragma once

#include "widgets/aweasome/AweasomePopupMenuColumnar.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QWidget>

// A flat title with an arrow that opens a columnar menu. It widens to its title, and its size setters, which hide
// those of QWidget, never make it narrower than that.
class AweasomeDropDownList : public QWidget
{
    Q_OBJECT

public:
    // Without a glyph the title gets the arrow.
    AweasomeDropDownList(int glyph, QWidget* parent);
    explicit AweasomeDropDownList(QWidget* parent = nullptr);
    AweasomeDropDownList(const QString& title, QWidget* parent);
    AweasomeDropDownList(int glyph, const QString& title, QWidget* parent);
    ~AweasomeDropDownList() override;

    // Neither is ever null.
    AweasomePopupMenuColumnar* popupMenu() const { return m_popup; }
    AweasomePushButton* titleButton() const { return m_titleButton; }
    // As it is shown, after two blanks.
    QString title() const { return m_title; }

    void clear() { m_popup->clear(); }
    AweasomeAction* addItem(const QString& text) { return m_popup->addAction(text); }
    AweasomeAction* addItem(int glyph, const QString& text) { return m_popup->addAction(glyph, text); }
    void addAction(AweasomeAction* action) { m_popup->addAction(action); }

    // These are the menu's.
    int itemHeight() const { return m_popup->itemHeight(); }
    void setItemHeight(int height) { m_popup->setItemHeight(height); }
    QFont font() const { return m_popup->itemFont(); }
    void setHighlightColor(const QColor& color) { m_popup->setHighlightColor(color); }
    QRect actionGeometry(const AweasomeAction* action) const;
    QString popupStyleSheet() const { return m_popup->styleSheet(); }
    bool isGlyphColumnCollapsed() const { return m_popup->isGlyphColumnCollapsed(); }
    void setGlyphColumnCollapsed(bool on) { m_popup->setGlyphColumnCollapsed(on); }
    void setPopupCentred(bool on) { m_popup->setCentredUnderParent(on); }

    bool isTitleButtonHovered() const { return m_titleButton->isHovered(); }
    void leaveTitleButton() { m_titleButton->leaveEvent(); }
    // Lays the title out for a list as high as the ribbon.
    void setTitleMargins(int margin);

    int extraWidth() const { return m_extraWidth; }
    void setExtraWidth(int width) { m_extraWidth = width; }
    bool emitsSizeChanged() const { return m_emitsSizeChanged; }
    void setEmitsSizeChanged(bool on) { m_emitsSizeChanged = on; }
    void setFixedSize(const QSize& size);
    void setFixedSize(int width, int height) { setFixedSize(QSize(width, height)); }
    void setFixedWidth(int width) { setFixedSize(width, height()); }
    void setFixedHeight(int height);

signals:
    void sizeChanged(QSize size);
    // Emit it to open the menu.
    void showAlignMenuSignal();

public slots:
    // With setWidthToZero the title is measured afresh, not against the button's present width.
    void setTitle(const QString& value, bool setWidthToZero = true);
    void setTitle(AweasomeActionComboBox* action);
    void enterMouse();
    void mouseLeave();
    void slotAboutToHide();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // Makes room for the text plus the extra width, instead of for the title button.
    void setFitToText(bool on) { m_fitToText = on; }
    void fitText(const QString& text);
    void announceSize();

private:
    void togglePopup();

    AweasomePushButton* const m_titleButton;
    AweasomePopupMenuColumnar* const m_popup;
    QString m_title;
    int m_textWidth = 0;
    int m_extraWidth = 30;
    bool m_fitToText = false;
    bool m_emitsSizeChanged = false;
    bool m_pressed = false;
};
