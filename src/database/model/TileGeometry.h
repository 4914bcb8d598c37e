#pragma once

#include "database/model/Structure.h"

#include <QRect>

// The caption and the editor of a field lie on its page as two tiles, on a grid of this many pixels.
constexpr int kTileGridStep = 8;

// In pixels, before any scaling.
[[nodiscard]] QRect tileOf(const sFieldDesc& field, sFieldDesc::Tile tile);
// Rounds the place and the size down to the grid. Each is stored in one byte, and so must be below 2048.
void setTile(sFieldDesc& field, sFieldDesc::Tile tile, const QRect& geometry);
