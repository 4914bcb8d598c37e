#pragma once

#include <QString>

#include <array>

// The places of a colour scheme's style sheets.
namespace StyleSlot {
enum Index {
    Panel = 0,
    WhitePage = 1,
    Transparent = 2,
    LightText = 3,
    ToolButton = 4,
    TransparentField = 5,
    Bare = 6, // 6 to 8 are empty
    OkButton = 9,
    CancelButton = 10,
    FlatButton = 11,
    Tree = 12,
    GradientPanel = 13,
    Caption = 14,
    YellowTextButton = 15,
    GreyTextButton = 16,
    TabBar = 17,
    Count
};
} // namespace StyleSlot

using StyleSheets = std::array<QString, StyleSlot::Count>;

// Comments in the style sheets, which their users replace by declarations: a field's own font and colour, and the
// font size and row height at the text scale.
inline constexpr char kFieldStyleMarker[] = "/*STYLE_MOD*/";
inline constexpr char kFontScaleMarker[] = "/*FONT_SCALE_12PX*/";
inline constexpr char kTreeItemHeightMarker[] = "/*TREE_ITEM_HEIGHT_22PX*/";

// The style sheets of the grey scheme, of which all others are tinted copies. Their pictures still lack the folder.
StyleSheets baseStyleSheets();

// Completes the pictures' paths. This comes after tinting, which would spoil a folder with "#" in its name.
void insertImagesFolder(StyleSheets& sheets, const QString& imagesFolder);

// The style sheet with the font-size and row-height markers replaced for a text scale.
QString scaleStyleSheet(QString styleSheet, double textScale);
