#pragma once

#include <QWidget>

#include <optional>

class CAppSettings;
class CLineEdit;
class QPushButton;

// The editor of a Location field: two coordinates and a button that shows the place on a map.
// The edits inherit the style sheet that the host gives this widget, and with it the field's font.
class CLocationWidget : public QWidget
{
    Q_OBJECT

public:
    CLocationWidget(const bool* controlFlag, CAppSettings* settings, QWidget* parent = nullptr);

    // Shows six significant digits. A coordinate whose text the user has not changed reads back with all its digits;
    // a text that holds no certain number reads as nothing, and an empty one as 0.
    void setLocation(double latitude, double longitude);
    [[nodiscard]] std::optional<double> latitude() const { return m_latitude.value(); }
    [[nodiscard]] std::optional<double> longitude() const { return m_longitude.value(); }

    [[nodiscard]] CLineEdit* latitudeEdit() const { return m_latitude.edit; }
    [[nodiscard]] CLineEdit* longitudeEdit() const { return m_longitude.edit; }
    [[nodiscard]] QPushButton* mapButton() const { return m_mapButton; }

signals:
    // One of the two edits has lost the focus.
    void focusOut();

public slots:
    void OnViewLocation();
    // Takes back the mass-edit mark.
    void ready();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Coordinate {
        void load(double number);
        [[nodiscard]] std::optional<double> value() const;

        CLineEdit* edit;
        double loaded = 0;
    };

    CAppSettings* m_settings;
    Coordinate m_latitude;
    Coordinate m_longitude;
    QPushButton* m_mapButton;
};
