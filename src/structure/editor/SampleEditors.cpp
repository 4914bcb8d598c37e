#include "structure/editor/SampleEditors.h"

#include "database/DataFile.h"
#include "editing/categories/CategoryManager.h"
#include "editing/fields/ComboBox.h"
#include "editing/fields/DateEdit.h"
#include "editing/fields/FormulaWidget.h"
#include "editing/fields/LocationWidget.h"
#include "editing/fields/SLManager.h"
#include "editing/pictures/ImageManager.h"
#include "settings/AppSettings.h"
#include "settings/FieldStyle.h"
#include "settings/Translation.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/EListWidget.h"
#include "widgets/LineEdit.h"
#include "widgets/RatingWidget.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"
#include "widgets/aweasome/AweasomeTimeEdit.h"

namespace {

constexpr int kNoField = -1;
constexpr int kMaxAuthors = 16;

class SampleMaker
{
public:
    SampleMaker(const QMap<QString, QString>& properties, CDataFile* database, CAppSettings* settings, SampleText text,
                double scale)
        : m_scale(scale),
          m_color(properties.value("Edit/Color")),
          m_alignment(alignmentFromSettings(properties, false) | Qt::AlignVCenter),
          m_database(database),
          m_settings(settings),
          m_withText(text == SampleText::Shown)
    {
    }

    QWidget* make(int type) const
    {
        switch (type) {
        case FIELD_NUMBER:
            return line("1.1");
        case FIELD_INTEGER:
            return line("1");
        case FIELD_STRING:
            return line("Text");
        case FIELD_DATE:
            return date();
        case FIELD_TEXT:
            return text();
        case FIELD_IMAGE_LIST:
            return images();
        case FIELD_CATEGORY:
        case FIELD_FIXED_CATEGORY:
            return category();
        case FIELD_TAGS:
            return tags();
        case FIELD_RATING:
            return rating();
        case FIELD_AUTHORS:
            return m_database->doc.isBooksCollection() ? authors() : nullptr;
        case FIELD_FORMULA:
            return formula();
        case FIELD_LOCATION:
            return styled(new CLocationWidget(nullptr, m_settings), StyleKind::Edit);
        case FIELD_TIME:
            return time();
        default:
            return nullptr;
        }
    }

private:
    const double m_scale; // of the texts, against their plain sizes
    template <typename Widget>
    Widget* styled(Widget* widget, StyleKind kind) const
    {
        m_settings->appstyle->applyWidgetStyle(widget, kind);
        return widget;
    }

    QWidget* line(QLineEdit* edit) const
    {
        edit->setAlignment(m_alignment);
        return styled(edit, StyleKind::Edit);
    }
    QWidget* line(const char* sample) const { return line(new QLineEdit(m_withText ? sample : "")); }

    QWidget* date() const
    {
        auto* edit = new CDateEdit;
        edit->setDisplayFormat(m_database->doc.curSettings.dateFormat);
        if (!m_withText)
            edit->clear();
        return line(edit);
    }

    QWidget* text() const
    {
        auto* edit = styled(new AweasomePlainTextEdit(m_settings, {}), StyleKind::Edit);
        if (m_withText)
            edit->setPlainText("Multiline text\r\nWith external hyperlinks");
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // Qt would hide the idle bar only after the rendering
        return edit;
    }

    QWidget* images() const
    {
        auto* manager =
            new CImageManager(nullptr, CImageManager::kMaxImages, m_database->m_pStorage, m_settings, nullptr, m_scale);
        styled(manager, StyleKind::CompoundEditor);
        styled(manager->thumbList, StyleKind::List);
        manager->styleImageList();
        return manager;
    }

    QWidget* category() const
    {
        auto* box = styled(new CComboBox(false, {}, m_settings, nullptr, nullptr), StyleKind::ComboBox);
        box->refreshStyle();
        box->setValue(m_withText ? "Category" : "");
        box->lineEdit()->setAlignment(m_alignment);
        return box;
    }

    QWidget* tags() const
    {
        auto* manager = new CCategoryManager(nullptr, m_database, m_settings, kNoField, nullptr, m_scale);
        styled(manager, StyleKind::CheckList);
        styled(manager->list, StyleKind::InnerList)->applyHoverStyle();
        const QString tag = translateText("Tag");
        manager->setCategories({tag + " 1", tag + " 2", tag + " 3"}, {0, 2}, true);
        return manager;
    }

    QWidget* rating() const
    {
        auto* stars = styled(new CRatingWidget(nullptr), StyleKind::Rating);
        stars->addStyleSheet(stars->baseStyleSheet());
        stars->starColor = m_color;
        stars->useDefaultColour = !m_color.isValid();
        stars->setRating(m_withText ? CRatingWidget::maxStars : 0);
        return stars;
    }

    QWidget* authors() const
    {
        auto* manager = new CSLManager(nullptr, nullptr, kMaxAuthors, m_settings, nullptr, m_scale);
        styled(manager, StyleKind::CompoundEditor);
        styled(manager->list, StyleKind::List);
        return manager;
    }

    QWidget* formula() const
    {
        auto* widget = styled(new CFormulaWidget(nullptr, m_database, m_settings, nullptr, kNoField), StyleKind::Edit);
        widget->valueEdit->setAlignment(m_alignment);
        return widget;
    }

    QWidget* time() const
    {
        auto* edit = styled(new AweasomeTimeEdit({}, nullptr, m_settings), StyleKind::Edit);
        edit->addStyleSheet(edit->baseStyleSheet());
        edit->setDisplayFormat("HH:mm");
        if (!m_withText)
            edit->setSpecialValueText(" "); // shown for the time it starts with, the least
        edit->setAlignment(m_alignment);
        return edit;
    }

    const QColor m_color;
    const Qt::Alignment m_alignment;
    CDataFile* const m_database;
    CAppSettings* const m_settings;
    const bool m_withText;
};

} // namespace

std::unique_ptr<QWidget> createSampleEditor(int type, const QMap<QString, QString>& properties, CDataFile* database,
                                            CAppSettings* settings, SampleText text, double scale)
{
    std::unique_ptr<QWidget> editor(SampleMaker(properties, database, settings, text, scale).make(type));
    if (editor)
        applyTitleEditFonts(nullptr, editor.get(), properties, scale);
    return editor;
}
