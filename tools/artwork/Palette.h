#pragma once

#include <QRgb>

// The colours of all pictures. Most hues come in a dark, a full and a pale tone.
constexpr QRgb kWhite = 0xffffffff, kPaper = 0xfff7f8fa, kMist = 0xffe3e8ee, kSilver = 0xffc3ccd6;
constexpr QRgb kSteel = 0xff8d9aa9, kSlate = 0xff566373, kInk = 0xff2b3440;
constexpr QRgb kNavy = 0xff1b5596, kBlue = 0xff2f80d0, kSky = 0xff8fc6f0, kPaleBlue = 0xffdcebfa;
constexpr QRgb kForest = 0xff256b45, kGreen = 0xff43a35f, kLime = 0xff93cf7c, kPaleGreen = 0xffe0f1dd;
constexpr QRgb kTeal = 0xff1d9e94, kPaleTeal = 0xffd7f0ee;
constexpr QRgb kWine = 0xff9c2438, kRed = 0xffe0483e, kPink = 0xffef7fae, kPaleRose = 0xfffbe3e6;
constexpr QRgb kOrange = 0xfff08a30, kPeach = 0xfff9c9a0, kPaleOrange = 0xfffde9d6;
constexpr QRgb kBrass = 0xffcf9422, kGold = 0xfff8c73c, kCream = 0xfffffaeb, kPaleYellow = 0xfffbf0cd;
constexpr QRgb kBrown = 0xff7a4b2c, kWood = 0xffb57a48, kCopper = 0xffdd9a63, kSand = 0xffefe5d6;
constexpr QRgb kPurple = 0xff7652b8, kLilac = 0xffb79ce6, kPaleViolet = 0xffeae3f8;

// Translucent, for light and shade over any colour.
constexpr QRgb kGleam = 0x60ffffff, kShade = 0x26000000;
