#include "designer/window/PropertiesWidget.h"

#include "designer/TextDlg.h"
#include "dialogs/ColorDialog.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QHeaderView>

namespace {

enum Column { CaptionColumn, ValueColumn, ColumnCount };

constexpr int kRowHeight = 22;
constexpr QMargins kTableMargins(3, 2, 2, 2);
const QString kStyleId = QStringLiteral("CPropertiesWidget");
const QList<int> kAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

} // namespace

CPropertiesWidget::CPropertiesWidget(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
    : QWidget(parent),
      table(new AweasomeTableWidget(settings, kStyleId, this)),
      m_datafile(datafile),
      settings(settings)
{
    setAttribute(Qt::WA_StyledBackground);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({translateText("Property"), translateText("Value")});
    table->horizontalHeader()->setSectionResizeMode(CaptionColumn, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    connect(table, &QTableWidget::itemChanged, this, &CPropertiesWidget::OnItemsChanged);
}

void CPropertiesWidget::setItems(const QVector<CPWItem>& rows)
{
    const QSignalBlocker quiet(table);
    // The table deletes its editors later: until then they must not speak for the rows that take their place.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QWidget* editor = table->cellWidget(row, ValueColumn))
            editor->disconnect(this);
    }
    table->setRowCount(0);

    m_items = rows;
    // The rows and their editors are made anew for each item, after their window has grown with the text.
    const double scale = textScaleOf(this, settings);
    table->verticalHeader()->setMinimumSectionSize(qRound(kRowHeight * scale));
    table->verticalHeader()->setDefaultSectionSize(qRound(kRowHeight * scale));
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        addRow(row);
        if (QWidget* editor = table->cellWidget(row, ValueColumn); editor && scale != 1.0) {
            scaleFonts(editor, scale);
            scaleStyleSheetFonts(editor, scale);
        }
    }
}

void CPropertiesWidget::addRow(int row)
{
    const CPWItem& item = m_items.at(row);
    auto* caption = new QTableWidgetItem(item.caption);
    caption->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->setItem(row, CaptionColumn, caption);

    if (item.type == CPWItem::Text)
        table->setItem(row, ValueColumn, new QTableWidgetItem(item.text));
    else if (item.type == CPWItem::Color || item.type == CPWItem::Font)
        table->setCellWidget(row, ValueColumn, makeButton(row));
    else
        table->setCellWidget(row, ValueColumn, makeCombo(row));
}

QWidget* CPropertiesWidget::makeButton(int row)
{
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, row] { OnItemsActions(row); });
    return button;
}

QWidget* CPropertiesWidget::makeCombo(int row)
{
    const CPWItem& item = m_items.at(row);
    auto* combo = new AweasomeComboBox(true, kStyleId, settings);
    int index = item.index;
    if (item.type == CPWItem::Alignment) {
        combo->addItems({translateText("Left"), translateText("Center"), translateText("Right")});
        index = kAlignments.indexOf(item.alignment);
    } else {
        combo->addItems(item.values);
    }
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    if (item.type == CPWItem::EditableList) {
        combo->setEditable(true);
        combo->setEditText(item.text);
    }
    settings->appstyle->applyWidgetStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, row] { OnItemsActions(row); });
    return combo;
}

void CPropertiesWidget::chooseFont(CPWItem& item)
{
    CTextDlgWin dialog(m_datafile, settings, window());
    dialog.content->setTextFont(item.font);
    dialog.content->setText(item.text.isEmpty() ? translateText("Text") : item.text);
    dialog.exec();
    if (dialog.content->result == 0)
        item.font = dialog.content->textFont();
}

void CPropertiesWidget::OnItemsActions(int row)
{
    CPWItem& item = m_items[row];
    const auto* combo = qobject_cast<QComboBox*>(table->cellWidget(row, ValueColumn));
    switch (item.type) {
    case CPWItem::Text:
        break;
    case CPWItem::Color:
        item.color = CColorDialog::pickColor(settings, item.color, window()).value_or(item.color);
        break;
    case CPWItem::Font:
        chooseFont(item);
        break;
    case CPWItem::Alignment:
        item.alignment = kAlignments.value(combo->currentIndex(), Qt::AlignLeft);
        break;
    case CPWItem::List:
        item.index = qMax(0, combo->currentIndex());
        break;
    case CPWItem::EditableList:
        item.text = combo->currentText();
        break;
    }
    OnItemsChanged();
}

void CPropertiesWidget::OnItemsChanged()
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items[row].type == CPWItem::Text)
            m_items[row].text = table->item(row, ValueColumn)->text();
    }
    emit dataChanged();
}

void CPropertiesWidget::resizeEvent(QResizeEvent*)
{
    table->setGeometry(rect() - kTableMargins);
}
