#pragma once

#include "database/DataFile.h"
#include "settings/AppSettings.h"

#include <QPainter>
#include <QStyleOptionViewItem>

// Gives a selected cell the selection colour of the scheme in use.
inline void fillIfSelected(QPainter* painter, const QStyleOptionViewItem& option, const CDataFile& dataFile)
{
    constexpr QColor kSelection(143, 186, 231);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, dataFile.settings->appstyle->tintColor(kSelection));
}
