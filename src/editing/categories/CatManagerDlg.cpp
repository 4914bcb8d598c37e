#include "editing/categories/CatManagerDlg.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QLineEdit>

#include <numeric>

namespace {

constexpr char kStyleId[] = "CCatManagerDlg";
constexpr QSize kSize(250, 510);
constexpr int kMaxAddedName = 128;
constexpr int kMaxChangedName = 22;

// The colour scheme hides the check boxes of lists.
constexpr char kCheckBoxStyle[] = R"(
QListWidget::indicator { image: none; width: 9px; height: 9px; background: white; border: 1px solid #777777; }
QListWidget::indicator:checked { background: #404040; }
)";

QVector<int> allPositions(int count)
{
    QVector<int> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

} // namespace

CCatManagerDlg::CCatManagerDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      fieldCombo(new AweasomeComboBox(false, kStyleId, settings, this)),
      valueList(new AweasomeListWidget(settings, kStyleId, this)),
      nameEdit(new QLineEdit(this)),
      m_datafile(datafile)
{
    fieldCombo->setGeometry(10, 10, 230, 22);
    applyStyle(fieldCombo, StyleKind::ComboBox);
    fieldCombo->refreshStyle();
    valueList->setGeometry(10, 40, 230, 315);
    applyStyle(valueList, StyleKind::CheckList);
    valueList->addStyleSheet(kCheckBoxStyle);
    nameEdit->setGeometry(10, 360, 230, 22);
    applyStyle(nameEdit, StyleKind::Edit);
    addButtons();

    for (int index = 0; index < datafile->doc.fieldCount(); ++index) {
        if (datafile->doc.fieldType(index) == FIELD_TAGS)
            fieldCombo->addItem(datafile->doc.docHeader.at(index).caption, index);
    }
    fillValueList();
    connect(fieldCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCatManagerDlg::OnCurrentIndexChanged);
    connect(valueList, &QListWidget::clicked, this, &CCatManagerDlg::slotUpdateButtons);
    connect(valueList, &QListWidget::itemSelectionChanged, this, &CCatManagerDlg::slotUpdateButtons);
    // Names typed one after another each end with Enter, which adds them as "Add" does.
    connect(nameEdit, &QLineEdit::returnPressed, this, &CCatManagerDlg::OnAddCat);
    setUpWindow(translateText("Category Manager"), kSize);
    scaleFixedLayout();
    nameEdit->setFocus();
}

void CCatManagerDlg::addButtons()
{
    const auto add = [this](const char* text, const QRect& geometry, auto slot) {
        return addButton(translateText(text), StyleKind::Button, geometry, slot);
    };
    add("Add", {10, 390, 110, 20}, &CCatManagerDlg::OnAddCat);
    m_rowButtons = {
        add("Del", {130, 390, 110, 20}, &CCatManagerDlg::OnDelCat),
        add("Up", {10, 420, 50, 20}, [this] { OnUpSelCat(); }),
        add("Down", {65, 420, 50, 20}, &CCatManagerDlg::OnDownSelCat),
        add("Rename Selected", {120, 420, 120, 20}, &CCatManagerDlg::OnReplaceSelCat),
    };
    add("A-Z", {10, 450, 50, 20}, [this] { OnAZSelCat(); });
    add("Z-A", {65, 450, 50, 20}, &CCatManagerDlg::OnZASelCat);
    addButton(translateText("Ok"), StyleKind::OkButton, {85, 480, 80, 20}, &CCatManagerDlg::OnOk);
}

void CCatManagerDlg::selectField(int fieldIndex)
{
    if (const int entry = fieldCombo->findData(fieldIndex); entry >= 0)
        fieldCombo->setCurrentIndex(entry);
}

int CCatManagerDlg::fieldIndex() const
{
    return fieldCombo->currentIndex() < 0 ? -1 : fieldCombo->currentData().toInt();
}

sFieldDesc* CCatManagerDlg::field() const
{
    return m_datafile->doc.fieldAt(fieldIndex());
}

void CCatManagerDlg::fillValueList()
{
    {
        const QSignalBlocker quiet(valueList);
        valueList->clear();
    }
    const QVector<int> counts = countTaggedItems(*m_datafile, fieldIndex());
    for (int position = 0; position < counts.size(); ++position) {
        const QString& value = field()->values.at(position);
        auto* row = new QListWidgetItem(value + '(' + QString::number(counts[position]) + ')');
        row->setToolTip(value);
        row->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        row->setCheckState(Qt::Unchecked);
        valueList->addItem(row);
    }
    slotUpdateButtons();
}

void CCatManagerDlg::OnCurrentIndexChanged()
{
    fillValueList();
}

void CCatManagerDlg::slotUpdateButtons()
{
    const QListWidgetItem* row = valueList->currentItem();
    if (row)
        nameEdit->setText(row->toolTip());
    for (QPushButton* button : std::as_const(m_rowButtons))
        button->setEnabled(row != nullptr);
}

void CCatManagerDlg::OnOk()
{
    closeWindow();
}

bool CCatManagerDlg::isValidName(const QString& name, int maximumLength) const
{
    return !name.isEmpty() && name.size() <= maximumLength && !field()->values.contains(name);
}

bool CCatManagerDlg::insistOnValidName(QString& name, int maximumLength)
{
    while (!isValidName(name, maximumLength)) {
        showInfoMessage(translateText("Error"), translateText("Wrong category name!"), settings, this);
        if (askNewName(settings, name, this) == CInfoDlg::Rejected)
            return false;
    }
    return true;
}

void CCatManagerDlg::showChangedNames()
{
    m_datafile->rebuildIconFieldList();
    fillValueList();
    nameEdit->clear();
}

void CCatManagerDlg::OnAddCat()
{
    if (!field())
        return;
    QString name = nameEdit->text();
    if (!isValidName(name, kMaxAddedName) && askNewName(settings, name, this) == CInfoDlg::Rejected)
        return;
    if (!insistOnValidName(name, kMaxAddedName))
        return;
    field()->values << name;
    showChangedNames();
    valueList->scrollToBottom();
}

void CCatManagerDlg::OnReplaceSelCat()
{
    const int row = valueList->currentRow();
    if (row < 0)
        return;
    QString name = nameEdit->text();
    if (name.isEmpty() && askNewName(settings, name, this) != CInfoDlg::Accepted)
        return;
    if (!isValidName(name, kMaxChangedName) && askNewName(settings, name, this) != CInfoDlg::Accepted)
        return;
    if (!insistOnValidName(name, kMaxChangedName))
        return;
    field()->values[row] = name;
    showChangedNames();
}

void CCatManagerDlg::rearrange(const QVector<int>& kept)
{
    const TagRenumbering renumbering = rearrangeTagValues(*m_datafile, fieldIndex(), kept);
    renumbering.apply(checkedPositions);
    emit tagsRenumbered(renumbering);
    fillValueList();
}

void CCatManagerDlg::OnDelCat()
{
    QVector<int> kept;
    for (int row = 0; row < valueList->count(); ++row) {
        if (valueList->item(row)->checkState() != Qt::Checked)
            kept << row;
    }
    if (kept.size() == valueList->count() && !kept.removeOne(valueList->currentRow()))
        return;

    const QString question =
        translateText("Are You sure?") + "\r\n" + translateText("Do You want to delete selected categories?");
    if (askYesNoQuestion(translateText("Question"), question, settings, this) != CInfoDlg::Accepted)
        return;
    rearrange(kept);
    nameEdit->clear();
}

void CCatManagerDlg::OnUpSelCat(bool isDown)
{
    const int from = valueList->currentRow();
    const int to = isDown ? from + 1 : from - 1;
    if (from < 0 || to < 0 || to >= valueList->count())
        return;
    QVector<int> order = allPositions(valueList->count());
    order.move(from, to);
    // The refill disables the pressed button for a moment, which would hand the focus on.
    QWidget* focused = focusWidget();
    rearrange(order);
    valueList->setCurrentRow(to);
    if (focused)
        focused->setFocus();
}

void CCatManagerDlg::OnAZSelCat(bool isZA)
{
    if (!field())
        return;
    const QStringList values = field()->values;
    QVector<int> order = allPositions(values.size());
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return isZA ? values[b] < values[a] : values[a] < values[b]; });
    rearrange(order);
}
