#include "editing/entry/EntryDlg.h"

#include "database/DataFile.h"
#include "database/model/TileGeometry.h"
#include "editing/categories/TagValues.h"
#include "editing/entry/FieldEditor.h"
#include "editing/entry/WebSearchPage.h"
#include "editing/pictures/CamWidget.h"
#include "editing/pictures/ImageManager.h"
#include "settings/AppSettings.h"
#include "settings/FieldStyle.h"
#include "settings/Translation.h"
#include "widgets/IconFont.h"
#include "widgets/ScrollArea.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>

namespace {

constexpr int kFormMargin = 20;
constexpr int kImageStripField = 2;
// Editors whose tops lie in one such band count as a row.
constexpr int kRowBand = 16;

constexpr QSize kTabPicture(96, 48);
constexpr QSize kTabSize(100, 72);
constexpr int kTabFontSize = 12;
constexpr QRect kCameraPlace(10, 10, 600, 300);

QPixmap cameraPicture()
{
    constexpr int kSide = 96;
    constexpr int kGlyph = 0xF030;
    constexpr int kGlyphSize = 72;
    constexpr QColor kColor(0x5F, 0x6B, 0x7A);
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(kColor);
    drawGlyph(painter, picture.rect(), kGlyph, kGlyphSize);
    return picture;
}

} // namespace

void CEntryDlg::updateLayout1(CDataFile* database)
{
    clearForm();
    resultCode = NothingWritten;
    m_data = database;
    if (database->doc.forms.isEmpty())
        return;

    for (const sForm& form : std::as_const(database->doc.forms))
        addPage(new QWidget, translateText(form.name), form.icon.pixmap(kTabPicture * m_scale));
    addFixedPages();

    m_formSize = {scaled(kFormMargin), scaled(kFormMargin)};
    for (int index = 0; index < database->doc.fieldCount(); ++index)
        addField(index);
    webPage->hintLabel->setHidden(!imageStrip);
    setKeyboardOrder();
    tabList->setCurrentRow(0);
}

void CEntryDlg::clearForm()
{
    currentItem = nullptr;
    webPage = nullptr;
    camera = nullptr;
    imageStrip = nullptr;
    m_firstEditor = nullptr;
    m_formSize = {};
    m_editors.clear();
    tabList->clear();
    while (pageStack->count() > 0)
        delete pageStack->widget(0);
}

void CEntryDlg::addPage(QWidget* page, const QString& title, const QPixmap& icon)
{
    pageStack->addWidget(page);

    auto* tab = new QListWidgetItem(title, tabList);
    if (!icon.isNull())
        tab->setIcon(icon.scaled(kTabPicture * m_scale, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QFont tabFont;
    tabFont.setPixelSize(scaled(kTabFontSize));
    tab->setFont(tabFont);
    tab->setSizeHint(kTabSize * m_scale);
    tab->setTextAlignment(Qt::AlignCenter);
    tab->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void CEntryDlg::addFixedPages()
{
    webPage = new WebSearchPage(m_data->doc, settings);
    addPage(webPage, translateText("Manage images"), QPixmap(settings->imagesFolder + "grp4.png"));
    // The web view keeps the key to itself.
    auto* escape = new QShortcut(QKeySequence::Cancel, webPage);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CEntryDlg::OnExit);
    connect(webPage, &WebSearchPage::picturePicked, this, &CEntryDlg::addPicture);
    connect(webPage, &WebSearchPage::viewCaptured, this, [this](const QImage& picture) {
        if (imageStrip && !imageStrip->isFull())
            addPicture(picture);
    });

    auto* cameraPage = new QWidget;
    addPage(cameraPage, translateText("Camera"), cameraPicture());
    camera = new CCamWidget(settings, cameraPage);
    camera->setGeometry(kCameraPlace);
    connect(camera, &CCamWidget::imageCaptured, this, [this](QImage* captured) {
        const std::unique_ptr<QImage> image(captured);
        addPicture(*image);
    });
}

void CEntryDlg::addField(int fieldIndex)
{
    const sFieldDesc& field = m_data->doc.docHeader.at(fieldIndex);
    QWidget* page = field.page > 0 ? pageStack->widget(field.page - 1) : nullptr;
    if (!page)
        return;
    auto editor = FieldEditor::create({m_data, m_storage, settings, this, &m_controlHeld, m_scale, &m_categoriesInUse},
                                      fieldIndex, page);
    if (!editor)
        return;

    auto* caption = new QLabel(field.caption, page);
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(alignmentFromSettings(field.properties, true) | Qt::AlignVCenter);
    caption->stackUnder(editor->widget());
    applyTitleFont(caption, field.properties, m_scale);

    const auto place = [&](QWidget* widget, sFieldDesc::Tile tile) {
        const QRect area = tileOf(field, tile);
        widget->setGeometry({area.topLeft() * m_scale, area.size() * m_scale});
        m_formSize = m_formSize.expandedTo({scaled(area.right() + kFormMargin), scaled(area.bottom() + kFormMargin)});
    };
    place(caption, sFieldDesc::CaptionTile);
    place(editor->widget(), sFieldDesc::EditorTile);

    if (fieldIndex == kImageStripField && field.type == FIELD_IMAGE_LIST) {
        imageStrip = static_cast<CImageManager*>(editor->widget());
        m_stripHome = page;
        m_stripPlace = imageStrip->geometry();
    }

    connect(editor.get(), &FieldEditor::finished, this, &CEntryDlg::OnOkNotExit);
    connect(editor.get(), &FieldEditor::finished, this, &CEntryDlg::OnFormulaUpdated);
    connect(editor.get(), &FieldEditor::formulaUpdated, this, &CEntryDlg::OnFormulaUpdated);
    connect(editor.get(), &FieldEditor::tagsRenumbered, this,
            [this](const TagRenumbering& renumbering) { renumbering.apply(m_snapshot); });
    m_editors.push_back(std::move(editor));
}

// Page by page, in reading order.
void CEntryDlg::setKeyboardOrder()
{
    QWidgetList order;
    for (const auto& editor : m_editors) {
        if (editor->isInKeyboardOrder())
            order << editor->widget();
    }
    const auto place = [this](const QWidget* editor) {
        return std::tuple(pageStack->indexOf(editor->parentWidget()), editor->y() / kRowBand, editor->x());
    };
    std::stable_sort(order.begin(), order.end(),
                     [&place](const QWidget* left, const QWidget* right) { return place(left) < place(right); });

    for (int i = 0; i < order.size(); ++i)
        setTabOrder(i == 0 ? scrollArea : order[i - 1], order[i]);
    if (!order.isEmpty() && order.first()->parentWidget() == pageStack->widget(0))
        m_firstEditor = order.first();
}

QWidget* CEntryDlg::editorOfField(int fieldIndex) const
{
    for (const auto& editor : m_editors) {
        if (editor->index == fieldIndex)
            return editor->widget();
    }
    return nullptr;
}
