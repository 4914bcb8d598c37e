#pragma once

#include "database/file/DBFileInfo.h"
#include "widgets/aweasome/AweasomeItemViews.h"

// Copies of databases to choose one from, each with its picture, name, item count and time.
class CopyList : public AweasomeListWidget
{
    Q_OBJECT

public:
    // `emptyText` is shown while there are no copies.
    CopyList(CAppSettings* settings, const QString& emptyText, QWidget* parent);

    // The first becomes the chosen one.
    void showCopies(const QList<sDBFileInfo>& copies);
    // Empty when none is chosen.
    QString chosenPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_emptyText;
};
