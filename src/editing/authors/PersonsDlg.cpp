#include "editing/authors/PersonsDlg.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "editing/fields/ComboBox.h"
#include "editing/fields/DateEdit.h"
#include "editing/pictures/ImageManager.h"
#include "settings/Translation.h"
#include "support/WorldNames.h"
#include "widgets/EListWidget.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"

#include <QLineEdit>

// Where the list and the editors stand, at the normal text size; the editors' places are from the editors' origin.
struct CPersonsDlg::Places {
    QSize window;
    int listWidth;
    QPoint editorsOrigin;
    QRect born, died, gender, country;
    int textWidth; // of the editors of many lines and of the photos
};

namespace {

constexpr char kStyleId[] = "CPersonsDlg";

constexpr CPersonsDlg::Places kWide{
    {800, 600}, 200, {220, 5}, {0, 75, 120, 25}, {130, 75, 120, 25}, {260, 75, 120, 25}, {390, 75, 160, 25}, 570};
// For a screen too narrow for the wide places at the text scale: the editors are narrower.
constexpr CPersonsDlg::Places kNarrow{
    {610, 600}, 190, {210, 5}, {0, 75, 95, 25}, {100, 75, 95, 25}, {200, 75, 90, 25}, {295, 75, 95, 25}, 390};
constexpr int kCaptionHeight = 25;
constexpr int kMaxPhotos = 3;

QString rowText(const sPerson& person)
{
    return person.lastName + ", " + person.firstName;
}

// A text document rewrites line ends and no-break spaces, so an untouched one is not read back.
QString textOf(const QPlainTextEdit* edit, const QString& shown)
{
    return edit->document()->isModified() ? edit->toPlainText() : shown;
}

} // namespace

CPersonsDlg::CPersonsDlg(QWidget* window, CAppSettings* settings, CDataFile* database)
    : DialogPanel(settings, window), m_database(database)
{
    const Places& places = fitsAcrossAtTextScale(kWide.window) ? kWide : kNarrow;
    m_editorsOrigin = places.editorsOrigin;
    personList = new AweasomeListWidget(settings, kStyleId, this);
    personList->setGeometry(10, 10, places.listWidth, 530);
    applyStyle(personList, StyleKind::List);
    addEditors(places);
    addButtons(places.window);
    setUpWindow(translateText("Authors Manager"), places.window);

    fillList();
    OnChangeTab();
    connect(personList, &QListWidget::currentRowChanged, this, &CPersonsDlg::OnChangeTab);
    firstNameEdit->setFocus();
    scaleFixedLayout();
}

template <typename Editor>
Editor* CPersonsDlg::place(Editor* editor, const QString& caption, const QRect& geometry, StyleKind kind)
{
    const QRect area = geometry.translated(m_editorsOrigin);
    addLabel(translateText(caption), {area.x(), area.y() - kCaptionHeight, area.width(), kCaptionHeight});
    editor->setGeometry(area);
    applyStyle(editor, kind);
    return editor;
}

void CPersonsDlg::addEditors(const Places& places)
{
    firstNameEdit = place(new QLineEdit(this), "First Name", {0, 25, 180, 25}, StyleKind::Edit);
    lastNameEdit = place(new QLineEdit(this), "Last Name", {190, 25, 180, 25}, StyleKind::Edit);
    bornEdit = place(new CDateEdit(this), "Born", places.born, StyleKind::Edit);
    diedEdit = place(new CDateEdit(this), "Died", places.died, StyleKind::Edit);
    for (CDateEdit* edit : {bornEdit, diedEdit})
        edit->setDisplayFormat(m_database->doc.curSettings.dateFormat);

    genderCombo =
        place(new AweasomeComboBox(false, "QWidget", settings, this), "Gender", places.gender, StyleKind::ComboBox);
    genderCombo->addItem("-", sPerson::GenderUnknown);
    genderCombo->addItem(translateText("Female"), sPerson::Female);
    genderCombo->addItem(translateText("Male"), sPerson::Male);
    genderCombo->refreshStyle();
    countryCombo =
        place(new CComboBox(false, "QWidget", settings, nullptr, this), "Country", places.country, StyleKind::ComboBox);
    countryCombo->setTextEditable(true);
    countryCombo->refreshStyle();

    const auto addText = [this](const QString& caption, const QRect& geometry) {
        auto* edit = place(new AweasomePlainTextEdit(settings, kStyleId, this), caption, geometry, StyleKind::Edit);
        edit->setTabChangesFocus(true);
        return edit;
    };
    bioEdit = addText("Bio", {0, 125, places.textWidth, 75});
    additionalInfoEdit = addText("Additional Info", {0, 225, places.textWidth, 75});
    linksEdit = addText("Links", {0, 325, places.textWidth, 50});

    photoEditor = place(new CImageManager(this, kMaxPhotos, m_database->m_pStorage, settings, this, 1.0), "Photos",
                        {0, 400, places.textWidth, 130}, StyleKind::CompoundEditor);
    photoEditor->database = m_database;
    applyStyle(photoEditor->thumbList, StyleKind::List);
    photoEditor->styleImageList();
}

void CPersonsDlg::addButtons(QSize size)
{
    const auto add = [this, size](const char* text, int x, int width, void (CPersonsDlg::*slot)()) {
        return addButton(translateText(text), StyleKind::Button, {x, size.height() - 30, width, 20}, slot);
    };
    m_applyButton = add("Apply", 10, 120, &CPersonsDlg::OnApply);
    add("Add", 160, 80, &CPersonsDlg::OnAdd);
    m_deleteButton = add("Delete", 250, 80, &CPersonsDlg::OnDelete);
    add("Clear", 360, 80, &CPersonsDlg::OnClear);
    add("Close", size.width() - 90, 80, &CPersonsDlg::OnOk);
}

void CPersonsDlg::fillList()
{
    {
        // While it is emptied the list passes through rows that no longer match the persons.
        const QSignalBlocker quiet(personList);
        personList->clear();
    }
    QVector<sPerson>& persons = m_database->doc.persons;
    std::stable_sort(persons.begin(), persons.end(),
                     [](const sPerson& a, const sPerson& b) { return a.lastName.toLower() < b.lastName.toLower(); });
    QStringList rows{QString()};
    std::transform(persons.cbegin(), persons.cend(), std::back_inserter(rows), rowText);
    personList->addItems(rows);
}

void CPersonsDlg::fillCountries()
{
    QStringList countries = countryNames();
    for (const sPerson& person : std::as_const(m_database->doc.persons)) {
        if (!person.country.isEmpty())
            countries << person.country;
    }
    countries.removeDuplicates();
    countries.sort();
    countryCombo->clear();
    countryCombo->addItems(countries);
}

sPerson* CPersonsDlg::currentPerson() const
{
    QVector<sPerson>& persons = m_database->doc.persons;
    const int index = personList->currentRow() - 1;
    return index >= 0 && index < persons.size() ? &persons[index] : nullptr;
}

void CPersonsDlg::showPerson(const sPerson* person)
{
    m_applyButton->setEnabled(person != nullptr);
    m_deleteButton->setEnabled(person != nullptr);
    m_shown = person ? *person : sPerson();

    firstNameEdit->setText(m_shown.firstName);
    lastNameEdit->setText(m_shown.lastName);
    bornEdit->setPackedDate(m_shown.born);
    diedEdit->setPackedDate(m_shown.died);
    genderCombo->setCurrentIndex(qMax(0, genderCombo->findData(m_shown.gender)));
    countryCombo->setValue(m_shown.country);
    bioEdit->setPlainText(m_shown.bio);
    additionalInfoEdit->setPlainText(m_shown.additionalInfo);
    linksEdit->setPlainText(m_shown.links);

    photoEditor->clear();
    for (const sImageEntry& photo : std::as_const(m_shown.photos.entries)) {
        if (photo.number != 0)
            photoEditor->addImageItem(photo);
    }
    photoEditor->thumbList->setCurrentRow(0);
}

void CPersonsDlg::readEditors(sPerson& person) const
{
    person.firstName = firstNameEdit->text();
    person.lastName = lastNameEdit->text();
    person.pseudonym = m_shown.pseudonym; // it has no editor
    person.born = bornEdit->packedDate();
    person.died = diedEdit->packedDate();
    person.gender = genderCombo->currentData().toInt();
    person.country = countryCombo->currentText();
    person.bio = textOf(bioEdit, m_shown.bio);
    person.additionalInfo = textOf(additionalInfoEdit, m_shown.additionalInfo);
    person.links = textOf(linksEdit, m_shown.links);
    person.photos.entries = photoEditor->images.toVector();
}

void CPersonsDlg::OnChangeTab()
{
    fillCountries();
    showPerson(currentPerson());
}

void CPersonsDlg::OnAdd()
{
    QVector<sPerson>& persons = m_database->doc.persons;
    sPerson added;
    readEditors(added);
    added.mark = true;
    persons.append(added);
    m_database->viewState.modified = true;
    fillList();

    const auto sorted = std::find_if(persons.begin(), persons.end(), [](const sPerson& person) { return person.mark; });
    sorted->mark = false;
    personList->setCurrentRow(int(sorted - persons.begin()) + 1);
}

void CPersonsDlg::OnApply()
{
    sPerson* person = currentPerson();
    if (!person)
        return;
    readEditors(*person);
    personList->currentItem()->setText(rowText(*person));
    m_database->viewState.modified = true;
}

void CPersonsDlg::OnDelete()
{
    const QString question =
        translateText("Are You sure?") + "\r\n" + translateText("Do You want to DELETE selected person?");
    if (!currentPerson() || askYesNoQuestion(translateText("Question"), question, settings, this) != CInfoDlg::Accepted)
        return;
    m_database->doc.persons.remove(personList->currentRow() - 1);
    m_database->viewState.modified = true;
    fillList();
    OnChangeTab();
}

void CPersonsDlg::OnClear()
{
    showPerson(nullptr);
    m_database->viewState.modified = true;
}

void CPersonsDlg::OnOk()
{
    closeWindow();
}
