// The template editor's commands on pages and fields. They change nothing but the working copy.

#include "structure/TmplEditor.h"

#include "database/model/TileGeometry.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"
#include "structure/editor/TEFieldDlg.h"
#include "structure/editor/TEPage.h"
#include "structure/editor/TEPageDlg.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QActionGroup>
#include <QLineEdit>

namespace {

constexpr int kMaxPageNameLength = 32;
constexpr int kFirstPage = 1;
constexpr QSize kNewTitleSize(128, 16);
constexpr QSize kNewValueSize(128, 24);
constexpr QPoint kLastNewPlace(64 * kTileGridStep, 61 * kTileGridStep);

const QList<int> kOfferedTypes = {
    FIELD_NUMBER, FIELD_INTEGER, FIELD_DATE,     FIELD_STRING, FIELD_TEXT,    FIELD_CATEGORY,   FIELD_FIXED_CATEGORY,
    FIELD_TAGS,   FIELD_RATING,  FIELD_LOCATION, FIELD_TIME,   FIELD_FORMULA, FIELD_IMAGE_LIST,
};
const QStringList kKeysThatKeepTheirPage = {"images", "title", "authors"};

sFieldDesc newField(int page)
{
    constexpr int kOutsideDefaultLayout = 1000000;
    sFieldDesc field;
    field.type = FIELD_STRING;
    field.key = "custom";
    field.page = page;
    field.gridOrder = 0;
    field.aux = 1;
    field.inGrid = 1;
    field.defaultEntryA = kOutsideDefaultLayout;
    setTile(field, sFieldDesc::CaptionTile, {{}, kNewTitleSize});
    setTile(field, sFieldDesc::EditorTile, {{}, kNewValueSize});
    return field;
}

void moveTile(sFieldDesc& field, sFieldDesc::Tile tile, QPoint place)
{
    setTile(field, tile, {place, tileOf(field, tile).size()});
}

template <typename Predicate>
void removeFields(QVector<sFieldDesc>& fields, Predicate isRemoved)
{
    fields.erase(std::remove_if(fields.begin(), fields.end(), isRemoved), fields.end());
}

} // namespace

bool CTmplEditor::confirm(const QString& question)
{
    return askYesNoQuestion(translateText("Question"), translateText("Are You sure?") + "\r\n" + question, settings,
                            this) == CInfoDlg::Accepted;
}

std::optional<sForm> CTmplEditor::runPageDialog(const sForm* page)
{
    CTEPageDlgWin window(settings, this);
    CTEPageDlg& dialog = *window.mainWidget;
    dialog.titleEdit->setText(page ? page->name : translateText("Add On"));
    if (page)
        new QListWidgetItem(page->icon, translateText("Current"), dialog.iconList);
    for (int index = 0; index < defaultPages.size(); ++index) {
        new QListWidgetItem(defaultPages[index].icon, translateText("Icon") + ' ' + QString::number(index + 1),
                            dialog.iconList);
    }
    dialog.iconList->setCurrentRow(page ? 0 : dialog.iconList->count() - 1);

    window.exec();
    if (dialog.result != CTEPageDlg::Accepted)
        return std::nullopt;
    const QListWidgetItem* chosen = dialog.iconList->item(qMax(dialog.iconList->currentRow(), 0));
    return sForm{dialog.titleEdit->text().simplified().left(kMaxPageNameLength), chosen ? chosen->icon() : QIcon()};
}

void CTmplEditor::OnAddPage()
{
    if (pages.size() >= kMaxPages)
        return;
    if (const std::optional<sForm> page = runPageDialog(nullptr)) {
        pages.append(*page);
        refreshAtPage(pages.size() - 1);
    }
}

void CTmplEditor::OnEditPage()
{
    const int index = pageCombo->currentIndex();
    if (index < 0)
        return;
    if (const std::optional<sForm> page = runPageDialog(&pages.at(index))) {
        pages[index] = *page;
        refreshAtPage(index);
    }
}

void CTmplEditor::OnDelPage()
{
    const int index = pageCombo->currentIndex();
    if (index < 1 || !confirm(translateText("Do You want to delete selected item?") + "\r\n" + pages[index].name))
        return;

    const int number = index + 1;
    removeFields(fields,
                 [&](const sFieldDesc& field) { return field.page == number && !protectedKeys.contains(field.key); });
    for (sFieldDesc& field : fields) {
        if (field.page == number)
            field.page = kFirstPage;
        else if (field.page > number)
            --field.page;
    }
    pages.remove(index);
    refreshAtPage(0);
}

void CTmplEditor::OnMoveSelectedTopage()
{
    QAction* action = pageActions->checkedAction();
    if (!action)
        return;
    action->setChecked(false);

    const int target = action->data().toInt();
    const QStringList keys = selectedKeys();
    for (sFieldDesc& field : fields) {
        if (keys.contains(field.key) && !kKeysThatKeepTheirPage.contains(field.key))
            field.page = target + 1;
    }
    pageCombo->setCurrentIndex(target);
    for (CTEPageItem* tile : std::as_const(tiles))
        tile->setSelected(keys.contains(tile->fieldKey));
    syncListToTiles();
}

std::optional<sFieldDesc> CTmplEditor::runFieldDialog(const sFieldDesc& field, bool isNew)
{
    CTEFieldDlgWin window(datafile, settings, this);
    CTEFieldDlg& dialog = *window.mainWidget;
    dialog.typeCodes = kOfferedTypes;
    dialog.field = field;
    dialog.allFields = &fields;
    dialog.loadField();
    if (isNew) {
        for (const sFieldDesc& other : std::as_const(fields))
            dialog.existingKeys.append(other.key);
        dialog.idEdit->setEnabled(true);
        dialog.applyPredefinedField();
    }

    window.exec();
    return dialog.result == CTEFieldDlg::Accepted ? std::optional(dialog.field) : std::nullopt;
}

// Row by row, the first place where a new field's two tiles would cover no other. The corner when there is none.
QPoint CTmplEditor::firstFreePlace() const
{
    const QSize needed(kNewTitleSize.width(), kNewTitleSize.height() + kNewValueSize.height());
    for (int y = 0; y <= kLastNewPlace.y(); y += kTileGridStep) {
        for (int x = 0; x <= kLastNewPlace.x(); x += kTileGridStep) {
            const QRect block({x, y}, needed);
            const QRect shown = canvas->shownRect(block);
            if (std::none_of(tiles.begin(), tiles.end(),
                             [&](auto* tile) { return shown.intersects(tile->geometry()); }))
                return block.topLeft();
        }
    }
    return {};
}

void CTmplEditor::offerNewField(sFieldDesc field)
{
    const QPoint place = firstFreePlace();
    moveTile(field, sFieldDesc::CaptionTile, place);
    moveTile(field, sFieldDesc::EditorTile, place + QPoint(0, kNewTitleSize.height()));
    field.title.clear();
    if (const std::optional<sFieldDesc> accepted = runFieldDialog(field, true))
        fields.append(*accepted);

    refreshAtPage(pageCombo->currentIndex());
    for (CTEPageItem* tile : tiles.mid(qMax(tiles.size() - 2, 0)))
        tile->setSelected(true);
    syncListToTiles();
}

void CTmplEditor::OnAddField()
{
    if (pageCombo->currentIndex() >= 0)
        offerNewField(newField(pageCombo->currentIndex() + 1));
}

void CTmplEditor::OnCopyField()
{
    const int index = currentFieldIndex();
    if (index == kNone)
        return;
    refreshAtPage(0);
    sFieldDesc copy = fields[index];
    // The tag filter's ticks are of the original's values: on a field that every item has empty they hide everything.
    copy.catFilter = false;
    copy.catSelection.clear();
    offerNewField(copy);
}

void CTmplEditor::OnEditField()
{
    const int index = currentFieldIndex();
    if (index == kNone)
        return;
    if (const std::optional<sFieldDesc> edited = runFieldDialog(fields.at(index), false))
        fields[index] = *edited;
    refreshAtPage(pageCombo->currentIndex());
}

void CTmplEditor::OnFieldDoubleClicked(QListWidgetItem*)
{
    if (!selectedTiles().isEmpty())
        OnEditField();
}

void CTmplEditor::OnDelField()
{
    const QStringList keys = selectedKeys();
    if (!confirm(translateText("Do You want to delete selected items?")))
        return;
    removeFields(fields, [&](const sFieldDesc& field) {
        return keys.contains(field.key) && !protectedKeys.contains(field.key);
    });
    refreshAtPage(pageCombo->currentIndex());
}
