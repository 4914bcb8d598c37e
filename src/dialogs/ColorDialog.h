#pragma once

#include "dialogs/Background.h"
#include "dialogs/DialogWindow.h"

#include <optional>

class AweasomeCheckBox;
class AweasomeSpinBox;
class CAppSettings;
class CModLabel;
class QLabel;
class QPushButton;
class QRadioButton;

// The colour picker. Unless it is for a colour only, it also offers a picture and its placement.
// Preset it with slotSetColor() and slotUpdate(), or with slotSetGround(); after exec() the choice is in `ground`,
// provided that ground.isSet().
class CColorDialog : public DialogWindow
{
    Q_OBJECT

public:
    CColorDialog(CAppSettings* settings, bool colorOnly, QWidget* parent = nullptr);

    // Runs the picker for a colour only; empty when the user backed out.
    [[nodiscard]] static std::optional<QColor> pickColor(CAppSettings* settings, const QColor& current,
                                                         QWidget* parent);

    background ground;
    QString imageFolder; // where the picture file dialog opens

public slots:
    void alotSetHue(int val);
    void slotSetSat(int val);
    void slotSetVal(int value);
    // Leaves the number boxes to slotUpdate().
    void slotSetColor(const QColor& color);
    void slotSetGround(const background& gro);
    void slotUpdate();

private:
    void createBasicColors();
    void createSpectrum();
    void createNumberBoxes();
    AweasomeSpinBox* createNumberBox(const QString& caption, const QPoint& position, int maximum);
    void createImageControls();
    void createButtons();
    void connectSignals();

    [[nodiscard]] QColor currentColor() const;
    void showHsv();
    void showRgb();
    void redraw();

    void slotClickSpector(QPoint pos);
    void slotClickSpectorLine(QPoint pos);
    void slotSelBasicColor(const QColor& color);
    void slotStRGB();
    void slotStHSV();
    void slotAddImage(bool isChecked);
    void slotLoadImage();
    void slotSetImage();
    void slotOk();
    void slotCancel();

    CAppSettings* settings;
    bool colorOnly;

    int m_hue = 179; // -1 for a grey
    int m_saturation = 127;
    int m_value = 127;

    QImage m_picture; // goes into `ground` with OK, so that backing out leaves the given background as it was

    QImage m_spectrumImage;
    CModLabel* m_spectrum = nullptr;
    CModLabel* m_valueBar = nullptr;
    QLabel* m_swatch = nullptr;
    AweasomeSpinBox* m_hueBox = nullptr;
    AweasomeSpinBox* m_saturationBox = nullptr;
    AweasomeSpinBox* m_valueBox = nullptr;
    AweasomeSpinBox* m_redBox = nullptr;
    AweasomeSpinBox* m_greenBox = nullptr;
    AweasomeSpinBox* m_blueBox = nullptr;

    QLabel* m_previewCaption = nullptr;
    QLabel* m_pictureView = nullptr;
    AweasomeCheckBox* m_addImage = nullptr;
    QPushButton* m_openImage = nullptr;
    QRadioButton* m_ownSize = nullptr;
    QRadioButton* m_fitSize = nullptr;
};
