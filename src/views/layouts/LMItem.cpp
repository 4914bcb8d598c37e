#include "views/layouts/LMItem.h"

#include <QDataStream>

namespace {

// Hands the members of a drag's payload to `transfer`, in their order.
template <typename Tile, typename Transfer>
void forPayload(Tile& tile, Transfer transfer)
{
    qint32 reserved = 0;
    auto& look = tile.look;
    transfer(tile.fieldIndex, reserved, look.auxValue, tile.caption, look.titleFont, look.valueFont, look.titleColor,
             look.titleVisible, look.valueVisible, look.separator, look.valueColor, look.alignment, look.imageNamePos);
}

} // namespace

QByteArray CLMItem::dragPayload() const
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    forPayload(*this, [&out](const auto&... members) { (out << ... << members); });
    return payload;
}

void CLMItem::readDragPayload(const QByteArray& payload)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_4_6);
    forPayload(*this, [&in](auto&... members) { (in >> ... >> members); });
}
