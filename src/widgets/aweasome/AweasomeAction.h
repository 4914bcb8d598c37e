#pragma once

#include "widgets/aweasome/AweasomeMenuActionWidget.h"

#include <QPointer>
#include <QWidgetAction>

// An entry of the kit's menus, shown as one row. The text and the check mark live in the row, and the functions for
// them hide those of QAction, which are not virtual: call them on this type. The row is deleted with the action or
// with the menu that shows it; without it the getters return neutral values and the setters do nothing.
class AweasomeAction : public QWidgetAction
{
    Q_OBJECT

public:
    AweasomeAction(double scale, int glyph, const QString& text, const QFont& font, QObject* parent = nullptr);
    AweasomeAction(int glyph, const QString& text, const QFont& font, QObject* parent = nullptr);
    AweasomeAction(const QString& text, const QFont& font, QObject* parent = nullptr);
    AweasomeAction(double scale, int glyph, const QString& text, QActionGroup* group, const QFont& font,
                   QObject* parent = nullptr);
    AweasomeAction(int glyph, const QString& text, QActionGroup* group, const QFont& font, QObject* parent = nullptr);
    AweasomeAction(const QString& text, QActionGroup* group, const QFont& font, QObject* parent = nullptr);

    // Whether an action is one of these.
    static bool isValid(const QAction* action) { return qobject_cast<const AweasomeAction*>(action); }

    AweasomeMenuActionWidget* rowWidget() const { return m_row; }

    QString text() const { return m_row ? m_row->text() : QString(); }
    QString caption() const { return text(); }
    QFont font() const { return m_row ? m_row->font() : QFont(); }
    double scale() const { return m_row ? m_row->scale() : 1.0; }
    int textWidth() const { return m_row ? m_row->textWidth() : 0; }
    int width() const { return m_row ? m_row->width() : -1; }
    int minimumWidth() const { return m_row ? m_row->minimumWidth() : -1; }
    QSize glyphSize() const { return m_row ? m_row->glyphSize() : QSize(); }

    void setFont(const QFont& font);
    void setScale(double scale);
    void setMinimumHeight(int height);
    void move(int x, int y);
    void hide();
    void setBackgroundColor(const QColor& color);
    void setHoverBackgroundColor(const QColor& color);
    void setGlyphHidden(bool on);
    void setGlyphSizeFollowsScale(bool on);
    void setGlyphColumnCollapsed(bool on);

    void setCheckable(bool on);
    bool isChecked() const { return m_row ? m_row->isChecked() : QAction::isChecked(); }
    // With both true, triggered() is emitted as well.
    void setChecked(bool on, bool emitTriggered = false);

    bool isSeparator() const { return m_separator; }
    void setSeparator(bool on) { m_separator = on; }
    bool emitsTriggeredSignal() const { return m_emitsTriggeredSignal; }
    void setEmitsTriggeredSignal(bool on) { m_emitsTriggeredSignal = on; }

signals:
    // Comes before the owner's receivers of triggered(), so that they find the menu closed and the marks set.
    void triggeredSignal(AweasomeAction* action);

private slots:
    void triggeredSlot();

private:
    QPointer<AweasomeMenuActionWidget> m_row;
    bool m_separator = false;
    bool m_emitsTriggeredSignal = false;
};

// An entry of AweasomeDropDownComboBox. In the title its main caption may be shortened, its suffix never.
class AweasomeActionComboBox : public AweasomeAction
{
    Q_OBJECT

public:
    AweasomeActionComboBox(const QString& text, const QFont& font, QObject* parent = nullptr);
    AweasomeActionComboBox(const QString& text, const QString& suffix, const QFont& font, QObject* parent = nullptr);

    QString mainCaption() const { return m_mainCaption; }
    void setMainCaption(const QString& caption) { m_mainCaption = caption; }
    QString suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix) { m_suffix = suffix; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    bool emitsOnTrigger() const { return m_emitsOnTrigger; }
    void setEmitOnTrigger(bool on) { m_emitsOnTrigger = on; }

signals:
    void signalTriggered_(AweasomeActionComboBox* action);

private slots:
    void emitThislTriggered();

private:
    QString m_mainCaption;
    QString m_suffix;
    int m_index = -1;
    bool m_emitsOnTrigger = false;
};
