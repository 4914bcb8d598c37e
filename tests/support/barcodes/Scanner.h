#pragma once

#include <QImage>
#include <QStringList>

// What an independent reader, zbarimg, finds in `image` laid on white paper: one line for each symbol, sorted.
// `options` are further arguments for it, such as "-Supca.enable".
QString scanBarcodes(const QImage& image, const QStringList& options = {});
