#include "widgets/aweasome/AweasomeDropDownComboBox.h"

#include "support/Text.h"

namespace {

constexpr int kItemHeight = 20;
constexpr int kMaxColumnHeight = 800;
constexpr int kExtraWidth = 35;
constexpr int kMaxCaptionWidth = 200;

} // namespace

AweasomeDropDownComboBox::AweasomeDropDownComboBox(QWidget* parent) : AweasomeDropDownList(parent)
{
    setFitToText(true);
    setExtraWidth(kExtraWidth);
    setItemHeight(kItemHeight);
    setGlyphColumnCollapsed(true);
    popupMenu()->setMaxColumnHeight(kMaxColumnHeight);
    titleButton()->setGlyphExtraWidth(0);
}

AweasomeActionComboBox* AweasomeDropDownComboBox::addItem(const QString& text, const QVariant& data)
{
    return addEntry(new AweasomeActionComboBox(text, font(), this), data);
}

AweasomeActionComboBox* AweasomeDropDownComboBox::addItem(const QString& caption, const QString& suffix,
                                                          const QVariant& data)
{
    auto* entry = new AweasomeActionComboBox(caption + suffix, suffix, font(), this);
    entry->setMainCaption(caption);
    return addEntry(entry, data);
}

AweasomeActionComboBox* AweasomeDropDownComboBox::addEntry(AweasomeActionComboBox* entry, const QVariant& data)
{
    entry->setData(data);
    entry->setCheckable(true);
    entry->setIndex(count());
    entry->setEmitOnTrigger(true);
    addAction(entry);
    m_entries.append(entry);
    connect(entry, &AweasomeActionComboBox::signalTriggered_, this,
            qOverload<AweasomeActionComboBox*>(&AweasomeDropDownComboBox::setTitle));
    connect(entry, &QAction::triggered, this, &AweasomeDropDownComboBox::zaplatka);

    // Room for the whole of a long caption would never be used, and would push the neighbours out of the window.
    fitText(titleFor(entry));
    announceSize();
    return entry;
}

void AweasomeDropDownComboBox::clear()
{
    m_entries.clear();
    AweasomeDropDownList::clear();
}

QVariant AweasomeDropDownComboBox::itemData(int index) const
{
    const AweasomeActionComboBox* entry = itemAt(index);
    return entry ? entry->data() : QVariant();
}

void AweasomeDropDownComboBox::setCurrentIndex(int index)
{
    AweasomeActionComboBox* previous = itemAt(m_currentIndex);
    m_currentIndex = index;
    if (!itemAt(index))
        return;
    if (previous)
        previous->setChecked(false);
    emit currentIndexChanged(index);
    setTitle(itemAt(index)); // looked up again: a receiver may have refilled the list
}

void AweasomeDropDownComboBox::setTitle(AweasomeActionComboBox* action)
{
    if (action)
        setTitle(titleFor(action));
}

QString AweasomeDropDownComboBox::titleFor(const AweasomeActionComboBox* entry) const
{
    const QString caption = entry->mainCaption();
    if (titleButton()->fontMetrics().horizontalAdvance(caption) <= kMaxCaptionWidth)
        return entry->text();
    return elideTextToWidth(caption, kMaxCaptionWidth, titleButton()->font()) + entry->suffix();
}

void AweasomeDropDownComboBox::zaplatka()
{
    for (int index = 0; index < count(); ++index) {
        AweasomeActionComboBox* entry = itemAt(index);
        if (!entry || !entry->isChecked())
            continue;
        if (index != m_currentIndex) {
            setCurrentIndex(index);
            return;
        }
        entry->setChecked(false);
    }
}
