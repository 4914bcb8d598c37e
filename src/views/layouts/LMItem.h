#pragma once

#include "database/model/Layout.h"
#include "widgets/FieldTiles.h"

// A tile of the layout manager: one field of a layout, whose look it carries from zone to zone.
class CLMItem : public FieldTile
{
    Q_OBJECT

public:
    using FieldTile::FieldTile;

    [[nodiscard]] QByteArray dragPayload() const override;
    void readDragPayload(const QByteArray& payload) override;

    layoutFieldType look; // its zone and key are not kept up to date
};
