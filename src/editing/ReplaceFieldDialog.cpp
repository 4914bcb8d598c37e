#include "editing/ReplaceFieldDialog.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Parallel.h"
#include "support/WaitCursor.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/aweasome/AweasomeCheckBox.h"

#include <QLabel>
#include <QLineEdit>

#include <numeric>

namespace {

constexpr QSize kWindowSize(430, 250);
constexpr int kRowHeight = 20; // the rows draw their captions in the text scale
constexpr int kRightColumnX = 220;
constexpr QSize kControlSize(200, 25);
constexpr QSize kButtonSize(80, 20);

void storeText(slinedata& record, int field, const sFieldDesc& desc, const QString& text, bool foldSearchCopy)
{
    record.setString(field, text, desc.type, desc.key);
    if (foldSearchCopy)
        record.setSearchTextFolded(field, text, desc.type, desc.key);
    else
        record.setSearchText(field, text, desc.type, desc.key);
}

} // namespace

qint64 replaceInFields(CDataFile& data, const QVector<int>& fields, const QString& find, const QString& with,
                       Qt::CaseSensitivity sensitivity)
{
    const sDocument& doc = data.doc;
    const bool foldSearchCopy = doc.ignoresDiaeresis();
    const int workers = workerThreadCount(doc.recordCount());
    std::vector<qint64> counts(workers);

    parallelFor(0, doc.recordCount(), workers, [&](int index, int chunk) {
        slinedata& record = *doc.records[index];
        for (const int field : fields) {
            const sFieldDesc& desc = doc.docHeader[field];
            QString text = record.getString(field, desc.type, desc.key);
            if (const int count = text.count(find, sensitivity); count > 0) {
                counts[chunk] += count;
                storeText(record, field, desc, text.replace(find, with, sensitivity), foldSearchCopy);
            }
        }
    });

    const qint64 total = std::accumulate(counts.begin(), counts.end(), qint64(0));
    if (total > 0)
        data.viewState.modified = true;
    return total;
}

CReplaceFieldDialog::CReplaceFieldDialog(CDataFile* datafile, QWidget* window)
    : DialogPanel(datafile->settings, window), datafile(datafile)
{
    setUpWindow(translateText("Replace"), kWindowSize);

    addFieldList();
    m_findEdit = addEdit("Replace", 10);
    m_replaceEdit = addEdit("Replace With", 65);
    m_caseBox = new AweasomeCheckBox(translateText("Case sensitive"), this);
    m_caseBox->setGeometry({{kRightColumnX, 125}, kControlSize});
    applyStyle(m_caseBox, StyleKind::CheckBox);
    addButtons();
    scaleFixedLayout();
}

void CReplaceFieldDialog::addFieldList()
{
    m_fieldList = new CheckBoxCEListWidget(datafile->settings, this, QStringLiteral("CReplaceFieldDialog"));
    m_fieldList->setGeometry(10, 10, 200, 175);
    applyStyle(m_fieldList, StyleKind::CheckList);

    for (int field = 0; field < datafile->doc.fieldCount(); ++field) {
        const sFieldDesc& desc = *datafile->doc.fieldAt(field);
        if (!sStringValue::holds(desc.type))
            continue;
        auto* item = new CheckboxListWidgetItem(desc.caption);
        item->setToolTip(desc.key);
        item->setSizeHint({0, int(kRowHeight * datafile->settings->textScale)});
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        m_fieldList->addCheckboxItem(item, true);
        m_fieldOfRow.append(field);
    }
}

QLineEdit* CReplaceFieldDialog::addEdit(const char* caption, int y)
{
    auto* label = new QLabel(translateText(caption), this);
    label->setGeometry({{kRightColumnX, y}, kControlSize});
    label->setStyleSheet("font-size: 12px;");

    auto* edit = new QLineEdit(this);
    edit->setGeometry({{kRightColumnX, y + kControlSize.height()}, kControlSize});
    applyStyle(edit, StyleKind::Edit);
    return edit;
}

void CReplaceFieldDialog::addButtons()
{
    const auto add = [this](const char* text, StyleKind kind, int fromMiddle, void (CReplaceFieldDialog::*slot)()) {
        addButton(translateText(text), kind, {{width() / 2 + fromMiddle, height() - 30}, kButtonSize}, slot);
    };
    add("Done", StyleKind::OkButton, -90, &CReplaceFieldDialog::OnOk);
    add("Cancel", StyleKind::CancelButton, 10, &CReplaceFieldDialog::OnCancel);
}

QVector<int> CReplaceFieldDialog::tickedFields() const
{
    QVector<int> fields;
    for (int row = 0; row < m_fieldList->count(); ++row) {
        if (m_fieldList->checkboxItem(row)->isChecked())
            fields.append(m_fieldOfRow[row]);
    }
    return fields;
}

void CReplaceFieldDialog::OnOk()
{
    const QVector<int> fields = tickedFields();
    if (fields.isEmpty())
        return showMessage(translateText("Choose at least one field."));
    if (m_findEdit->text().isEmpty())
        return showMessage(translateText("Use keywords."));

    const qint64 total = withWaitCursor([&] {
        return replaceInFields(*datafile, fields, m_findEdit->text(), m_replaceEdit->text(),
                               m_caseBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive);
    });
    showMessage(translateCount(total, "Replaced %1 value", "Replaced %1 values"));
    replaced = total > 0;
    closeWindow();
}

void CReplaceFieldDialog::OnCancel()
{
    closeWindow();
}

void CReplaceFieldDialog::showMessage(const QString& text)
{
    showInfoMessage(translateText("Message"), text, datafile->settings, this);
}
