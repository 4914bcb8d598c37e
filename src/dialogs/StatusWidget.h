#pragma once

#include <QVector>
#include <QWidget>

class QTimer;

struct sStatusMessage {
    QString text;
    int ageMs = 0;
};

// Short status lines over the main window. A line rests for a second, then rises and fades, and is gone after two.
class CStatusWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int lineHeight = 11;
    static constexpr int interval = 60; // of the ageing timer, in milliseconds

    explicit CStatusWidget(QWidget* parent = nullptr);

    // The caller translates the text.
    void addMessage(const QString& text);
    // Replaces the newest line while that still rests, and adds a line otherwise.
    void updateMessage(const QString& text);

    // Newest first.
    QVector<sStatusMessage> messages;

public slots:
    void OnPTmr();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* const timer;
};
