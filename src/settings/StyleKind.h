#pragma once

// What a widget is, as far as its look goes. Several kinds share one style sheet.
enum class StyleKind {
    Dialog = 0,
    Button = 1,
    Panel = 2,
    Unchanged = 3, // the widget keeps the style sheet it has
    List = 4,
    SmallDialog = 5,
    Bare = 6, // 6 to 8 get nothing but the push-button rule
    Label = 9,
    Edit = 10,
    Rating = 11,
    CheckList = 12,
    CompoundEditor = 13,
    ComboBox = 14,
    WebView = 15,
    Container = 16,
    ItemView = 17,
    CheckBox = 18,
    ToolButton = 19,
    InnerList = 20,
    Frame = 21,
    FlatButton = 22,
    OkButton = 23,
    CancelButton = 24,
    Tree = 25,
    YellowTextButton = 26,
    GreyTextButton = 27,
    TabBar = 28,
    GradientPanel = 29,
    Caption = 30,
};
