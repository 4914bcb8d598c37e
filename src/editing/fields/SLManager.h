#pragma once

#include <QWidget>

class CAppSettings;
class CComboBox;
class CEListWidget;
class QPushButton;

// The editor of an ordered list of short strings, such as a book's authors.
class CSLManager : public QWidget
{
    Q_OBJECT

public:
    // The owner is the parent of the message boxes. It and the flag may be null.
    CSLManager(bool* controlFlag, QWidget* parent, int maximum, CAppSettings* settings, QWidget* owner, double scale);

    // Fills the list, however long, makes its first row current and takes back the mass-edit mark.
    void setStrings(const QStringList& strings);
    [[nodiscard]] QStringList strings() const;
    // What the entry's drop-down list offers. Empties the entry.
    void setSuggestions(const QStringList& suggestions);

    void updateButtons();
    // Empties the list as the user's doing.
    void resetList();

    CComboBox* const entry;
    CEListWidget* const list;

public slots:
    void OnAdd();
    void OnDelete();
    void OnClearAll();
    void OnMoveFirst();
    void slotEditedEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* addButton(int row, const QString& toolTip, const QString& iconFile, void (CSLManager::*slot)());
    [[nodiscard]] bool confirm(const QString& question);

    const double m_scale;
    QWidget* const m_owner;
    const int m_maximum;
    CAppSettings* const m_settings;
    bool* const m_controlFlag;
    QPushButton* m_addButton;
    QPushButton* m_deleteButton;
    QPushButton* m_clearButton;
    QPushButton* m_moveFirstButton;
};
