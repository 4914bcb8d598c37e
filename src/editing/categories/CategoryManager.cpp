#include "editing/categories/CategoryManager.h"

#include "database/DataFile.h"
#include "editing/categories/CatManagerDlg.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/MassEdit.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kPlusGlyph = 0xF067;
constexpr int kMinusGlyph = 0xF068;
constexpr int kCogGlyph = 0xF013;
constexpr QColor kGlyphColor(0xB6, 0xB6, 0xB6);

constexpr int kMargin = 4;
// These are scaled.
constexpr int kFontSize = 12;
constexpr int kButtonBand = 28;
constexpr int kButtonStep = 34;

// Makes a row wide enough for the tick in front of its text.
const QLatin1String kRoomForTick("       ");

} // namespace

CCategoryManager::CCategoryManager(bool* unmarkFlag, CDataFile* datafile, CAppSettings* settings, int fieldIndex,
                                   QWidget* parent, double scale)
    : QWidget(parent),
      list(new CheckBoxCEListWidget(settings, unmarkFlag, "CCategoryManager", this, this)),
      separatorLabel(new QLabel(this)),
      scale(scale),
      fieldIndex(fieldIndex),
      datafile(datafile),
      settings(settings),
      unmarkFlag(unmarkFlag)
{
    setProperty("CCategoryManager_", true);
    setOwnTextScale(this, scale); // for the rows of its list
    separatorLabel->setStyleSheet("QLabel { border: none; border-top: 1px solid #B6B6B6; border-radius: 0px; }");
    addButton(kPlusGlyph, translateText("Select All"), &CCategoryManager::OnSelAll);
    addButton(kMinusGlyph, translateText("Select None"), &CCategoryManager::OnSelNone);
    addButton(kCogGlyph, translateText("Manager"), &CCategoryManager::OnDeleteCat);
    styleIconButtonRow(buttonHolders, scale);
}

void CCategoryManager::addButton(int glyph, const QString& toolTip, void (CCategoryManager::*slot)())
{
    auto* button = new AweasomePushButton(new QWidget(this), glyph, kGlyphColor, 0.5, false, false);
    button->setToolTip(toolTip);
    connect(button, &QAbstractButton::clicked, this, slot);
    buttonHolders.append(IconButtonHolder(button));
}

void CCategoryManager::setCategories(const QStringList& names, const QList<int>& ticked, bool newItem)
{
    list->clear();
    checkedIndexes = m_givenIndexes = ticked;
    const QSet<int> isTicked(ticked.begin(), ticked.end());
    QFont font;
    font.setPixelSize(int(kFontSize * scale));
    for (int position = 0; position < names.size(); ++position) {
        auto* row = new CheckboxListWidgetItem(newItem ? names[position] : names[position] + kRoomForTick);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setChecked(isTicked.contains(position), false);
        row->setFont(font);
        list->addCheckboxItem(row, newItem);
    }
}

void CCategoryManager::clearCategories()
{
    record = nullptr;
    list->clear();
    checkedIndexes.clear();
    m_givenIndexes.clear();
}

void CCategoryManager::updateCheckedList()
{
    QList<int> ticked;
    bool changed = false;
    const QSet<int> given(m_givenIndexes.begin(), m_givenIndexes.end());
    for (int row = 0; row < list->count(); ++row) {
        const bool isTicked = list->checkboxItem(row)->isChecked();
        if (isTicked)
            ticked << row;
        changed = changed || isTicked != given.contains(row);
    }
    checkedIndexes = changed ? ticked : m_givenIndexes;
}

void CCategoryManager::OnSelAll()
{
    if (MassEdit::admitButtonClick(this, unmarkFlag))
        list->setAllChecked(true, false);
}

void CCategoryManager::OnSelNone()
{
    if (MassEdit::admitButtonClick(this, unmarkFlag))
        list->setAllChecked(false, false);
}

void CCategoryManager::ready()
{
    MassEdit::markUnchanged(this);
}

void CCategoryManager::OnDeleteCat()
{
    if (!MassEdit::admitDialogClick(this, unmarkFlag))
        return;

    updateCheckedList();
    CCatManagerDlgWin dialog(datafile, settings, window());
    CCatManagerDlg* manager = dialog.mainWidget;
    manager->checkedPositions = checkedIndexes;
    manager->selectField(fieldIndex);
    manager->fieldCombo->setEnabled(false);
    // The rows follow at once: the host may save them whenever the focus moves, also as the dialog closes.
    connect(manager, &CCatManagerDlg::tagsRenumbered, this, [this, manager](const TagRenumbering& renumbering) {
        refill(manager->checkedPositions);
        followRenumbering(renumbering);
    });
    dialog.exec();
    datafile->viewState.modified = true;
    refill(manager->checkedPositions);
}

void CCategoryManager::refill(const QList<int>& ticked)
{
    if (const sFieldDesc* field = datafile->doc.fieldAt(fieldIndex))
        setCategories(field->values, ticked, false);
}

void CCategoryManager::followRenumbering(const TagRenumbering& renumbering)
{
    const sDocument& doc = datafile->doc;
    const auto isRecord = [this](const std::unique_ptr<slinedata>& other) { return other.get() == record; };
    if (record && !isRecord(doc.templateRecord) && std::none_of(doc.records.begin(), doc.records.end(), isRecord))
        renumbering.apply(*record);
    emit tagsRenumbered(renumbering);
}

void CCategoryManager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    settings->appstyle->paintPanel(&painter, this, true, false);
}

void CCategoryManager::resizeEvent(QResizeEvent*)
{
    const int bandTop = int(height() - kButtonBand * scale);
    list->setGeometry(kMargin, 1, width() - kMargin - 1, bandTop - 2);
    separatorLabel->setGeometry(kMargin, bandTop - 1, width() - 2 * kMargin - 1, 1);
    layOutButtons(bandTop);
}

// From the left, but the last one at the right. In a narrow editor they move closer together.
void CCategoryManager::layOutButtons(int bandTop)
{
    const int last = buttonHolders.size() - 1;
    const QSize size = buttonHolders.last().button->size();
    const int right = width() - size.width() - kMargin;
    const int step = qMin(int(kButtonStep * scale), (right - kMargin) / last);
    const int top = bandTop + (height() - 1 - bandTop - size.height()) / 2;
    for (int i = 0; i <= last; ++i)
        buttonHolders[i].container->move(i == last ? right : kMargin + i * step, top);
}
