#pragma once

#include <QScrollArea>

class CAppSettings;

// A scroll area with the kit's scroll bars. Keys do not scroll it: they become signals.
class ScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    ScrollArea(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

    void addStyleSheet(const QString& rules);
    QString styleId() const { return m_styleId; }

    bool emitsKeyPressEvents() const { return m_emitsKeyPressEvents; }
    void setEmitKeyPressEvents(bool on) { m_emitsKeyPressEvents = on; }

signals:
    // The four arrow keys.
    void signalKeyPressed(QKeyEvent* event);
    void enterPressedSignal();
    void deletePressedSignal();
    // Every key, once setEmitKeyPressEvents() is on.
    void keyPressEventSignal(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    CAppSettings* const settings;

private:
    QString m_styleId;
    bool m_emitsKeyPressEvents = false;
};
