#include "editing/fields/SLManager.h"

#include "dialogs/MessageBoxes.h"
#include "editing/fields/ComboBox.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/EListWidget.h"
#include "widgets/MassEdit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr char kStyleId[] = "CSLManager";

// All but the margin are scaled.
constexpr int kMargin = 4;
constexpr int kRowStep = 25;
constexpr int kButtonSide = 20;
constexpr int kButtonColumn = 26;
constexpr int kEntryHeight = 22;
constexpr int kFreeSpace = 10;

} // namespace

CSLManager::CSLManager(bool* controlFlag, QWidget* parent, int maximum, CAppSettings* settings, QWidget* owner,
                       double scale)
    : QWidget(parent),
      entry(new CComboBox(false, kStyleId, settings, controlFlag, this, this)),
      list(new CEListWidget(settings, kStyleId, controlFlag, this, this)),
      m_scale(scale),
      m_owner(owner),
      m_maximum(maximum),
      m_settings(settings),
      m_controlFlag(controlFlag),
      m_addButton(addButton(0, translateText("Add"), "edit-add12.png", &CSLManager::OnAdd)),
      m_deleteButton(addButton(1, translateText("Del"), "remove12.png", &CSLManager::OnDelete)),
      m_clearButton(addButton(2, translateText("Clear"), "delete-all12.png", &CSLManager::OnClearAll)),
      m_moveFirstButton(addButton(3, translateText("Move to First"), "nav-left12.png", &CSLManager::OnMoveFirst))
{
    if (maximum == 1) {
        m_clearButton->hide();
        m_moveFirstButton->hide();
    }
    const int left = int(kMargin + kButtonColumn * scale);
    entry->move(left, kMargin);
    entry->setTextEditable(true);
    list->move(left, int(kMargin + kRowStep * scale));
    list->setResizeMode(QListView::Adjust);
    MassEdit::followOwner(entry, this);
    MassEdit::followOwner(list, this);
    updateButtons();
}

QPushButton* CSLManager::addButton(int row, const QString& toolTip, const QString& iconFile, void (CSLManager::*slot)())
{
    auto* button = new QPushButton(QIcon(m_settings->imagesFolder + iconFile), QString(), this);
    const int side = int(kButtonSide * m_scale);
    button->setGeometry(kMargin, kMargin + row * int(kRowStep * m_scale), side, side);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void CSLManager::setStrings(const QStringList& strings)
{
    list->clear();
    list->addItems(strings);
    list->setCurrentRow(0);
    updateButtons();
    MassEdit::markUnchanged(this);
}

QStringList CSLManager::strings() const
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

void CSLManager::setSuggestions(const QStringList& suggestions)
{
    entry->clear();
    entry->addItems(suggestions);
    entry->setValue({});
}

void CSLManager::updateButtons()
{
    m_addButton->setEnabled(list->count() < m_maximum);
    for (QPushButton* button : {m_deleteButton, m_clearButton, m_moveFirstButton})
        button->setEnabled(list->count() > 0);
}

void CSLManager::resetList()
{
    if (!MassEdit::admitButtonClick(this, m_controlFlag))
        return;
    list->clear();
    updateButtons();
}

void CSLManager::OnAdd()
{
    if (!MassEdit::admitButtonClick(this, m_controlFlag))
        return;
    if (list->count() >= m_maximum) {
        showInfoMessage(translateText("Error"), translateText("You have added max number of strings!"), m_settings,
                        m_owner);
    } else if (const QString text = entry->currentText().simplified(); !text.isEmpty()) {
        list->addItem(text);
        list->setCurrentRow(list->count() - 1);
    }
    updateButtons();
}

void CSLManager::OnDelete()
{
    if (MassEdit::admitButtonClick(this, m_controlFlag) && confirm("Do You want to Delete selected string?"))
        delete list->currentItem();
    updateButtons();
}

void CSLManager::OnClearAll()
{
    if (MassEdit::admitButtonClick(this, m_controlFlag) && confirm("Do You want to Clear List?"))
        resetList();
}

void CSLManager::OnMoveFirst()
{
    if (!MassEdit::admitButtonClick(this, m_controlFlag))
        return;
    if (list->currentRow() > 0)
        list->insertItem(0, list->takeItem(list->currentRow()));
    list->setCurrentRow(0);
}

void CSLManager::slotEditedEvent()
{
    if (m_controlFlag)
        MassEdit::markClicked(this, m_controlFlag);
}

bool CSLManager::confirm(const QString& question)
{
    return askYesNoQuestion(translateText("Question"),
                            translateText("Are You sure?") + "\r\n" + translateText(question), m_settings,
                            m_owner) == CInfoDlg::Accepted;
}

void CSLManager::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        slotEditedEvent();
}

void CSLManager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_settings->appstyle->paintPanel(&painter, this, true, false);
}

void CSLManager::resizeEvent(QResizeEvent*)
{
    const int innerWidth = int(width() - (kButtonColumn + kFreeSpace) * m_scale);
    entry->resize(innerWidth, int(kEntryHeight * m_scale));
    list->resize(innerWidth, int(height() - (kRowStep + kFreeSpace) * m_scale));
}
