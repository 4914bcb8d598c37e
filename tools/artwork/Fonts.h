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
constexpr char16_t Anchor = 0xF13D;
constexpr char16_t Arrows = 0xF047;
constexpr char16_t Bank = 0xF19C;
constexpr char16_t Bold = 0xF032;
constexpr char16_t Bolt = 0xF0E7;
constexpr char16_t Code = 0xF121;
constexpr char16_t Cog = 0xF013;
constexpr char16_t Compress = 0xF066;
constexpr char16_t Crop = 0xF125;
constexpr char16_t Cutlery = 0xF0F5;
constexpr char16_t Database = 0xF1C0;
constexpr char16_t Detective = 0xF21B;
constexpr char16_t Download = 0xF019;
constexpr char16_t Expand = 0xF065;
constexpr char16_t Flask = 0xF0C3;
constexpr char16_t FolderOpen = 0xF07C;
constexpr char16_t Globe = 0xF0AC;
constexpr char16_t Heart = 0xF004;
constexpr char16_t Italic = 0xF033;
constexpr char16_t Leaf = 0xF06C;
constexpr char16_t Magic = 0xF0D0;
constexpr char16_t Magnet = 0xF076;
constexpr char16_t Paw = 0xF1B0;
constexpr char16_t Pencil = 0xF040;
constexpr char16_t Plane = 0xF072;
constexpr char16_t PowerOff = 0xF011;
constexpr char16_t Puzzle = 0xF12E;
constexpr char16_t Repeat = 0xF01E;
constexpr char16_t Rocket = 0xF135;
constexpr char16_t Save = 0xF0C7;
constexpr char16_t Ship = 0xF21A;
constexpr char16_t Star = 0xF005;
constexpr char16_t Trash = 0xF1F8;
constexpr char16_t Underline = 0xF0CD;
constexpr char16_t User = 0xF007;
} // namespace Glyph
