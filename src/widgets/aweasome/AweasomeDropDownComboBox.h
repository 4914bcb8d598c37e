#pragma once

#include "widgets/aweasome/AweasomeDropDownList.h"

// A drop-down list whose title is the chosen entry.
class AweasomeDropDownComboBox : public AweasomeDropDownList
{
    Q_OBJECT

public:
    explicit AweasomeDropDownComboBox(QWidget* parent = nullptr);

    AweasomeActionComboBox* addItem(const QString& text, const QVariant& data = {});
    // A long caption is shortened in the title; the suffix stays whole.
    AweasomeActionComboBox* addItem(const QString& caption, const QString& suffix, const QVariant& data);
    // Leaves the current index as it is.
    void clear();

    int count() const { return m_entries.size(); }
    // Null, or an invalid variant, for an index without entry.
    AweasomeActionComboBox* itemAt(int index) const { return m_entries.value(index); }
    QVariant itemData(int index) const;

    int currentIndex() const { return m_currentIndex; }
    // An index without entry is stored, and nothing else happens.
    void setCurrentIndex(int index);

signals:
    // At every setCurrentIndex() with an entry, and at a click on another entry than the current one.
    void currentIndexChanged(int index);

public slots:
    void setTitle(const QString& value) { AweasomeDropDownList::setTitle(value, false); }
    void setTitle(AweasomeActionComboBox* action);
    void resize(const QSize& size) { setFixedSize(size); }
    void resize(int width, int height) { setFixedSize(width, height); }

private slots:
    // Makes the entry that the menu has just checked the current one.
    void zaplatka();

private:
    AweasomeActionComboBox* addEntry(AweasomeActionComboBox* entry, const QVariant& data);
    QString titleFor(const AweasomeActionComboBox* entry) const;

    QList<QPointer<AweasomeActionComboBox>> m_entries;
    int m_currentIndex = -1;
};
