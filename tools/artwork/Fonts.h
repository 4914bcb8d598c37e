#pragma once

#include "Shape.h"

// Must precede the functions below. A font that does not load, or lacks a character, fails the build.
void loadFonts(const QString& iconFile, const QString& letteringFile, const QString& emojiFile);

// Each of these is centred in `rect`, as large as fits.
Shape glyph(char16_t code, const QRectF& rect, QRgb colour);
Shape lettering(const QString& text, const QRectF& rect, QRgb colour);
Shape emoji(char32_t code, const QRectF& rect);

// The Font Awesome glyphs in use.
namespace Glyph {
constexpr char16_t Anchor = 0xF13D, Arrows = 0xF047, Bank = 0xF19C, Bold = 0xF032, Bolt = 0xF0E7, Code = 0xF121;
constexpr char16_t Cog = 0xF013, Compress = 0xF066, Crop = 0xF125, Cutlery = 0xF0F5, Database = 0xF1C0;
constexpr char16_t Expand = 0xF065, Flask = 0xF0C3, FolderOpen = 0xF07C, Globe = 0xF0AC, Heart = 0xF004;
constexpr char16_t Italic = 0xF033, Leaf = 0xF06C, Magic = 0xF0D0, Magnet = 0xF076, Paw = 0xF1B0, Pencil = 0xF040;
constexpr char16_t Plane = 0xF072, PowerOff = 0xF011, Puzzle = 0xF12E, Repeat = 0xF01E, Rocket = 0xF135;
constexpr char16_t Save = 0xF0C7, Ship = 0xF21A, Star = 0xF005, Trash = 0xF1F8, Underline = 0xF0CD, User = 0xF007;
constexpr char16_t Detective = 0xF21B;
} // namespace Glyph
