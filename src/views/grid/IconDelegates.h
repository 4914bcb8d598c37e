#pragma once

#include <QItemDelegate>

class CDataFile;
class CDataGridView;
class CStorage;
class QTableWidget;

// Draws the pictures of a row's item side by side, fitted into the cell.
class RecordPictureDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {10, 10}; }

protected:
    RecordPictureDelegate(CStorage* storage, QObject* parent) : QItemDelegate(parent), m_storage(storage) {}

private:
    [[nodiscard]] virtual const CDataFile* dataFile() const = 0;
    // -1 when the row has no item.
    [[nodiscard]] virtual int recordIndexAt(int row) const = 0;
    [[nodiscard]] QList<QImage> picturesOf(int recordIndex) const;

    CStorage* const m_storage;
};

// For the item grid.
class iconDelegate : public RecordPictureDelegate
{
    Q_OBJECT

public:
    iconDelegate(const CDataGridView* view, CStorage* storage, QObject* parent = nullptr);

private:
    [[nodiscard]] const CDataFile* dataFile() const override;
    [[nodiscard]] int recordIndexAt(int row) const override;

    const CDataGridView* const m_view;
};

// For a table whose first column carries `RoleRecordId`.
class simpleIconDelegate : public RecordPictureDelegate
{
    Q_OBJECT

public:
    simpleIconDelegate(const CDataFile* dataFile, const QTableWidget* table, CStorage* storage,
                       QObject* parent = nullptr);

private:
    [[nodiscard]] const CDataFile* dataFile() const override { return m_dataFile; }
    [[nodiscard]] int recordIndexAt(int row) const override;

    const CDataFile* const m_dataFile;
    const QTableWidget* const m_table;
};
