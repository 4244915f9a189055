// Paint kit of the artwork program: its own shades, deterministic noise, block
// letters and the conversion of a painted sprite into the image and mask pair
// that the game draws by AND of the mask and XOR of the image.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <functional>

#include "ui/palette.h"  // the design's colours, shared with the window

namespace kratovan::art {

// The artwork's own colours, besides the design's (kratovan::palette).
namespace shades {
inline const QColor floorBase(36, 40, 62);
inline const QColor shadowNear(16, 18, 31);  // cast shadow right under an object
inline const QColor shadowFar(27, 30, 48);   // its fading outer edge
inline const QColor outline(20, 14, 10);
}  // namespace shades

// A value in [0, 1) fixed by (x, y, seed): the same on every run.
double noise01(int x, int y, int seed);
// a + (b - a) * t per channel.
QColor mix(const QColor& a, const QColor& b, double t);
// base lightened (amount > 0) or darkened (amount < 0) by amount in [-1, 1].
QColor shade(const QColor& base, double amount);

// A transparent ARGB canvas with smooth painting, for one piece of artwork.
QImage transparentCanvas(int width, int height);

// An image with its mask: mask black where the sprite covers, white where the
// ground shows; image black wherever the mask is white.
struct MaskedSprite {
  QImage image;
  QImage mask;
};

// Pixels at least half opaque become the sprite, their colour laid over edge;
// the rest show the ground.
MaskedSprite maskSprite(const QImage& painted, const QColor& edge = shades::outline);
// Draws a sprite into target at topLeft exactly as the game does: AND of the
// mask, then XOR of the image, clipped to target.
void blitMasked(QImage& target, QPoint topLeft, const MaskedSprite& sprite);

// Calls paintPixel(cell rectangle, font column, font row) for every set pixel of
// text in the block font, each font pixel a square of scale at origin.
void forEachBlockPixel(const QString& text, QPoint origin, int scale,
                       const std::function<void(const QRect&, int, int)>& paintPixel);
// Width in pixels of text in the block font at scale.
int blockTextWidth(const QString& text, int scale);
// Plain block letters of one colour.
void drawBlockText(QPainter& painter, const QString& text, QPoint origin, int scale,
                   const QColor& colour);

}  // namespace kratovan::art

namespace kratovan::art {

// A square tile of base colour with a lit top-left and a shaded bottom-right
// bevel and a dark rim: the brick that big block letters are built from.
void drawBevelBlock(QPainter& painter, const QRect& cell, const QColor& base);
// Big block letters: an extruded dark shadow of depth pixels, then every font
// pixel as a bevel block coloured colourAt(font column, font row).
void drawBlockLetters(QPainter& painter, const QString& text, QPoint origin, int scale, int depth,
                      const QColor& extrusion,
                      const std::function<QColor(int, int)>& colourAt);

}  // namespace kratovan::art
