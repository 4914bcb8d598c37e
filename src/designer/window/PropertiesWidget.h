#pragma once

#include <QVector>
#include <QWidget>

class AweasomeComboBox;
class AweasomeTableWidget;
class CAppSettings;
class CDataFile;

// One row of the property grid. Its type says which members hold the value.
struct CPWItem {
    enum Type {
        Text,         // text
        Color,        // color
        Font,         // font, shown on `text` as a sample
        Alignment,    // alignment: left, centre or right
        List,         // index into `values`
        EditableList, // text, with `values` to choose from
    };

    CPWItem(const QString& caption, Type type) : caption(caption), type(type) {}

    QString caption;
    Type type;
    QString text;
    QColor color;
    QFont font;
    int alignment = Qt::AlignLeft;
    int index = 0;
    QStringList values;
};

// A table of captions and values, with an editor for each value. It knows nothing of what they belong to.
class CPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    CPropertiesWidget(CDataFile* datafile, CAppSettings* settings, QWidget* parent);

    // Neither emits anything.
    void setItems(const QVector<CPWItem>& rows);
    void clearItems() { setItems({}); }
    // The rows with the values that the user has given them.
    [[nodiscard]] const QVector<CPWItem>& items() const { return m_items; }

    AweasomeTableWidget* const table;

signals:
    // The user has finished with an editor, perhaps without changing anything.
    void dataChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addRow(int row);
    QWidget* makeButton(int row);
    QWidget* makeCombo(int row);
    void chooseFont(CPWItem& item);
    void OnItemsActions(int row);
    void OnItemsChanged();

    CDataFile* const m_datafile;
    CAppSettings* const settings;
    QVector<CPWItem> m_items;
};
