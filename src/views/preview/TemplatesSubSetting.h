#pragma once

#include "dialogs/DialogWindow.h"
#include "settings/StyleKind.h"

#include <QColor>
#include <QMap>

class AweasomeCheckBox;
class AweasomeComboBox;
class AweasomeSpinBox;
class CDataFile;
class QLabel;

// Edits the width and the background colour of one zone of the item preview, for one layout under one template.
class CTemplatesSubSetting : public DialogPanel
{
    Q_OBJECT

public:
    // Only "Done" writes to the map. The zone keys are in kPreviewZones.
    CTemplatesSubSetting(CDataFile* datafile, QMap<QString, QString>* settingsMap, const QString& zoneKey,
                         const QString& layoutName, const QString& templateId, QWidget* window);

private:
    void createWidthRow();
    void createColorRow();
    void createButtons();
    AweasomeCheckBox* createAutoBox(int y);
    QPushButton* createButton(const QString& text, StyleKind kind, const QRect& geometry);
    void loadStoredValue();

    void OnOk();
    void OnColorDialog();
    void OnUpdateGuiState();

    QMap<QString, QString>* m_map;
    QString m_zoneKey;
    QString m_layoutName;
    QString m_templateId;
    QColor m_color;

    AweasomeSpinBox* m_width = nullptr;
    AweasomeComboBox* m_unit = nullptr;
    AweasomeCheckBox* m_widthAuto = nullptr;
    QPushButton* m_colorButton = nullptr;
    QLabel* m_swatch = nullptr;
    AweasomeCheckBox* m_colorAuto = nullptr;
};

class CTemplatesSubSettingWin : public DialogWindow
{
    Q_OBJECT

public:
    CTemplatesSubSettingWin(CDataFile* datafile, QMap<QString, QString>* settingsMap, const QString& zoneKey,
                            const QString& layoutName, const QString& templateId, QWidget* parent)
        : DialogWindow(parent, Keys::Standard),
          mainWidget(new CTemplatesSubSetting(datafile, settingsMap, zoneKey, layoutName, templateId, this))
    {
        setWindowModality(Qt::WindowModal);
    }

    CTemplatesSubSetting* const mainWidget;
};
