#pragma once

#include "dialogs/DialogWindow.h"
#include "support/Waiting.h"

#include <QPointer>

class CAppSettings;
class QLabel;
class QProgressBar;

// The window-modal progress window of every long operation. It runs no loop of its own, and only its owner can close
// it. Texts are shown as given. The usual way:
//
//     CProgressDialog dialog(translateText("Export") + "...", translateText("Cancel"), 0, count, this);
//     dialog.applyStandardLook(settings, CProgressDialog::Cancel::Offered);
//     dialog.showAndPaint();
//     ThrottledProgress progress(&dialog);
//     for (int i = 0; i < count && progress.report(i); ++i)
//         ...
class CProgressDialog : public DialogWindow
{
    Q_OBJECT

public:
    enum class Cancel { Hidden, Offered };

    explicit CProgressDialog(QWidget* parent = nullptr);
    CProgressDialog(const QString& labelText, const QString& cancelButtonText, int minimum, int maximum,
                    QWidget* parent = nullptr);

    // The progress style sheet, the fixed size of 250 x 80 and, when offered, a styled "Cancel" button.
    void applyStandardLook(const CAppSettings* settings, Cancel cancel);
    // Shows the window and returns once it is painted, or after a moment at most. Events are processed meanwhile.
    void showAndPaint();

    void setLabelText(const QString& text);
    void setCancelButtonText(const QString& text);
    void hideCancelButton();
    void setRange(int minimum, int maximum);
    int value() const;

    // The decimals of the percentage: 1 at first, or as many as make each of `count` steps show.
    void setPrecision(int decimals);
    void setPrecisionForCount(int count);

    // Stays true once the cancel button was pressed.
    bool wasCanceled() const { return m_canceled; }

    int precision = 1;
    QProgressBar* const progressBar;
    QPushButton* const cancelButton;
    QLabel* const mainLabel;
    QLabel* const advLabel;

public slots:
    // Leaves the window open: what to stop, and when to close, is the owner's decision.
    void cancel();
    void setValue(double val);
    void setValue(int val);
    // Also processes events. In a loop over items use ThrottledProgress instead.
    void setValueWait(double val, int milisec = 1);
    // The second, small text.
    void setAdvStr(const QString& str);
    void setMaximum(int val);
    void setMinimum(int val);

signals:
    void canceled();
    // Once after every show, when the event loop has run.
    void showEventFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeControls();

    bool m_canceled = false;
    bool m_standardLook = false;
};

// Feeds a progress window from a loop of any speed: the value is shown, and events are processed, only every so often.
class ThrottledProgress
{
public:
    // Without a window nothing happens, and no events are processed.
    explicit ThrottledProgress(CProgressDialog* dialog) : m_dialog(dialog) {}

    // False once the user has cancelled.
    bool report(double value);

private:
    QPointer<CProgressDialog> m_dialog;
    Throttle m_throttle;
};
