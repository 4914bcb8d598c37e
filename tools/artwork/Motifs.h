#pragma once

#include "Shape.h"

// The collectibles for which no emoji fits, drawn for the middle of a tile of 96 units.
namespace Motif {

// Things made of paper.
Shape autograph();
Shape book(QRgb cover, char16_t emblem);
Shape bookshelf();
Shape comic(QRgb cover, char32_t hero);
Shape easel();
Shape herbarium();
Shape signedPhoto();
Shape stamp(QRgb colour, char16_t emblem, const char* value);
Shape tradingCard(QRgb colour, char32_t subject);

// Instruments and media.
Shape boxCamera();
Shape cassette();
Shape codeWindow();
Shape digitalWatch();
Shape instantCamera();
Shape pocketWatch();
Shape record(QRgb label);
Shape sleevedRecord();
Shape softwareBox();
Shape turntable();
Shape wristwatch(QRgb strap, QRgb metal, QRgb face, QRgb hands);

// Glass and metal.
Shape barrel();
Shape bottle(QRgb glass, QRgb label);
Shape can(QRgb colour);
Shape canister();
Shape cartridges();
Shape coin(QRgb face, QRgb relief, const char* value);
Shape coinStacks();
Shape crownCap(QRgb colour, char16_t emblem);
Shape helmet();
Shape marble(QRgb glass, QRgb swirl);
Shape pistol();
Shape revolver();
Shape rifle();

// Nature.
Shape agate();
Shape augerShell();
Shape ballCactus();
Shape columnCactus();
Shape crystals();
Shape scallop(QRgb colour, QRgb ribs);
Shape spiralShell();
Shape succulent();

// Figures.
Shape doll(QRgb hair, QRgb dress);
Shape gnome(QRgb hat, QRgb coat);
Shape rubberDuck(QRgb body);
Shape snowGlobe(QRgb base, char32_t scene);

} // namespace Motif
