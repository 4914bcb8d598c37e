#pragma once

#include "settings/StyleKind.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <initializer_list>
#include <optional>

class CAppSettings;
class QLabel;
class QScrollArea;

// A dialog is a pair: a DialogPanel with the controls, the slots and the result, and a window class that only makes it.
//
//     class CTagsDlgWin : public DialogWindow
//     {
//         Q_OBJECT
//
//     public:
//         CTagsDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
//             : DialogWindow(parent), mainWidget(new CTagsDlg(datafile, settings, this)) {}
//
//         CTagsDlg* const mainWidget;
//     };

// The window of a dialog. Its panel always fills it.
class DialogWindow : public QDialog
{
    Q_OBJECT

public:
    enum class Keys {
        Swallowed, // Enter, Return and Escape do nothing, so only the buttons and the title bar close the window
        Standard,  // as in any QDialog
    };

    // A title bar with only a close button.
    static constexpr Qt::WindowFlags kTitleBarFlags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

    explicit DialogWindow(QWidget* parent, Keys keys = Keys::Swallowed, Qt::WindowFlags flags = {});
    ~DialogWindow() override;

    void setVisible(bool visible) override;

protected:
    // For a window whose controls stand on it at fixed places for the normal text size, once they are made and placed:
    // grows every font, and the place and size of each control that stands on it, by the settings' text scale, which
    // is the window's own from then on, and the window with them as far as its screen has room. Nothing scrolls here,
    // so only a window small enough for the smallest screen at the largest text size is to keep its controls on itself.
    // Returns the scale of its layout, 1 until it was grown.
    double scaleFixedLayout(const CAppSettings* settings);
    [[nodiscard]] double layoutScale() const { return m_layoutScale; }

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Keys m_keys;
    double m_layoutScale = 1.0;
};

// The content of a dialog. It paints its own background, and dragging that moves the window.
class DialogPanel : public QWidget
{
    Q_OBJECT

public:
    // The window is usually a DialogWindow. Inside any other parent the panel neither moves nor closes anything.
    DialogPanel(CAppSettings* settings, QWidget* window);

    CAppSettings* settings;

    // Styles a child, or the panel itself, in the current colour scheme.
    void applyStyle(QWidget* widget, StyleKind kind) const;

    // A styled label on the panel; the caller translates the text.
    QLabel* addLabel(const QString& text, const QRect& geometry);

    // A styled push button on the panel; the caller translates the text. The slot is a member of the derived class or
    // a callable.
    QPushButton* addButton(const QString& text, StyleKind kind, const QRect& geometry = {});
    template <typename Panel>
    QPushButton* addButton(const QString& text, StyleKind kind, const QRect& geometry, void (Panel::*slot)())
    {
        return addButton(text, kind, geometry, [this, slot] { (static_cast<Panel*>(this)->*slot)(); });
    }
    template <typename Callable>
    QPushButton* addButton(const QString& text, StyleKind kind, const QRect& geometry, Callable slot)
    {
        QPushButton* button = addButton(text, kind, geometry);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    }

protected:
    enum class Sizing { Fixed, Resizable };

    // Gives the panel the dialog style, and its window the title, the size, a title bar with a close button (and a
    // maximise button when resizable) and a place centred over the owner's window.
    void setUpWindow(const QString& title, QSize size, Sizing sizing = Sizing::Fixed);
    // For a panel whose controls stand at fixed places for the normal text size, once they are made and placed: grows
    // the window, every control's place and size, the painted captions and the fonts of the style sheets alike, by the
    // settings' text scale. That scale is the window's own from then on. A window that would then be larger than the
    // screen it opens on takes what room the screen has, and its content scrolls; the buttons in the panel's foot,
    // below all of its content, stay in view below it, in a strip of their own. The controls placed inside
    // `innerPanels`, children of the panel that hold controls of their own, grow alike.
    void scaleFixedLayout(std::initializer_list<QWidget*> innerPanels = {});
    // Whether a panel of `size` at the normal text size, grown by the settings' text scale, is as narrow as the room of
    // the screen that it opens on, with a scroll bar beside it. A panel too wide for it places its controls closer.
    [[nodiscard]] bool fitsAcrossAtTextScale(QSize size) const;
    // Whether a window of `size` at the normal text size, grown by the settings' text scale, fits whole within the room
    // of the screen that it opens on. A window that lays out its own content and would not takes smaller places.
    [[nodiscard]] bool fitsOnScreenAtTextScale(QSize size) const;
    // A length, size or place for the normal text size at the scale that scaleFixedLayout() gave the window, for a
    // panel that places its controls anew as it is resized.
    [[nodiscard]] int scaled(int length) const { return qRound(length * m_layoutScale); }
    [[nodiscard]] QSize scaled(QSize size) const { return {scaled(size.width()), scaled(size.height())}; }
    [[nodiscard]] QRect scaled(const QRect& place) const { return {scaled(place.topLeft()), scaled(place.size())}; }
    [[nodiscard]] QPoint scaled(QPoint point) const { return {scaled(point.x()), scaled(point.y())}; }
    [[nodiscard]] QMargins scaled(const QMargins& margins) const
    {
        return {scaled(margins.left()), scaled(margins.top()), scaled(margins.right()), scaled(margins.bottom())};
    }
    void closeWindow();
    void setGripVisible(bool visible);

    // Called on the finished background, with the caption font and pen set.
    virtual void paintCaptions(QPainter& painter);
    // Translates the text.
    static void drawCaption(QPainter& painter, const QRect& area, const QString& text,
                            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QDialog* ownWindow() const;
    // Puts the panel into a scroll area that fills the window above `strip`, if any; the panel is never made smaller
    // than `smallest`.
    void scrollWithin(QDialog* dialog, QSize smallest, QWidget* strip);

    bool m_gripVisible = false;
    double m_layoutScale = 1.0;         // of the fixed places, the captions among them
    std::optional<QPoint> m_dragOffset; // from the window's corner to the pointer
    QPointer<QScrollArea> m_scroller;   // between the panel and its window, where the screen is too small for it
};

// Centres a window over the window of its parent, or on the primary screen when it has none, and keeps it on screen.
void centreOverOwner(QWidget* window);
