#pragma once

#include <QListWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

class CAppSettings;

// Qt's item views with the scroll bars of the colour scheme.

class AweasomeListWidget : public QListWidget
{
    Q_OBJECT

public:
    AweasomeListWidget(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

    void addStyleSheet(const QString& rules);
    // Appends the rules that subclasses have asked for: call it after setting a style sheet.
    void applyExtraStyle();
    [[nodiscard]] QString extraStyle() const { return m_extraStyle; }
    [[nodiscard]] QString styleId() const { return m_styleId; }

protected:
    void addExtraStyle(const QString& rules) { m_extraStyle += rules; }

private:
    QString m_extraStyle;
    QString m_styleId;
};

class AweasomeTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    AweasomeTableWidget(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);
};

class AweasomeTableView : public QTableView
{
    Q_OBJECT

public:
    AweasomeTableView(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);
};

class AweasomeTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    AweasomeTreeWidget(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

    // Adds a top-level item; one that already has a parent stays where it is.
    void addItem(QTreeWidgetItem* item);

public slots:
    // Toggles a CheckboxTreeWidgetItem. An owner that wants this connects itemClicked to it.
    void itemClickedSlot(QTreeWidgetItem* item, int column);

protected:
    CAppSettings* settings;
};
