#include "database/model/TileGeometry.h"

namespace {

constexpr int kByteBits = 8;
constexpr int kByteMask = 0xFF;

int across(int word)
{
    return (word & kByteMask) * kTileGridStep;
}

int down(int word)
{
    return across(word >> kByteBits);
}

int geometryWord(int horizontal, int vertical)
{
    return (horizontal / kTileGridStep & kByteMask) | (vertical / kTileGridStep & kByteMask) << kByteBits;
}

} // namespace

QRect tileOf(const sFieldDesc& field, sFieldDesc::Tile tile)
{
    return {across(field.position[tile]), down(field.position[tile]), across(field.size[tile]), down(field.size[tile])};
}

void setTile(sFieldDesc& field, sFieldDesc::Tile tile, const QRect& geometry)
{
    field.position[tile] = geometryWord(geometry.x(), geometry.y());
    field.size[tile] = geometryWord(geometry.width(), geometry.height());
}
