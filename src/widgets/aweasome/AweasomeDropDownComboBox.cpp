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
    auto* entry = new AweasomeActionComboBox(text, font(), this);
    entry->setData(data);
    entry->setCheckable(true);
    entry->setIndex(count());
    entry->setEmitOnTrigger(true);
    addAction(entry);
    m_entries.append(entry);
    connect(entry, &AweasomeActionComboBox::signalTriggered_, this,
            qOverload<AweasomeActionComboBox*>(&AweasomeDropDownComboBox::setTitle));
    connect(entry, &QAction::triggered, this, &AweasomeDropDownComboBox::zaplatka);

    fitText(text);
    announceSize();
    return entry;
}

AweasomeActionComboBox* AweasomeDropDownComboBox::addItem(const QString& caption, const QString& suffix,
                                                          const QVariant& data)
{
    AweasomeActionComboBox* entry = addItem(caption + suffix, data);
    entry->setMainCaption(caption);
    entry->setSuffix(suffix);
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
    if (!action)
        return;
    const QString caption = action->mainCaption();
    if (titleButton()->fontMetrics().horizontalAdvance(caption) > kMaxCaptionWidth)
        setTitle(elideTextToWidth(caption, kMaxCaptionWidth, titleButton()->font()) + action->suffix());
    else
        setTitle(action->text());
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
