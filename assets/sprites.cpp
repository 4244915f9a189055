#include "sprites.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>
#include <cmath>

namespace kratovan::art {
namespace {

const QRectF kCell(kCellLeft, kCellTop, kCellSize, kCellSize);

// A cast shadow: the object's footprint moved right and down in three layers,
// darkest nearest the object, so that it fades into the floor.
void castShadow(QPainter& p, const QPainterPath& footprint, QPointF nearOffset, QPointF farOffset) {
  p.setPen(Qt::NoPen);
  const QPointF middle = (nearOffset + farOffset) / 2;
  // The shadow colours are opaque because the mask knows only covered or not: a translucent layer
  // would vanish below half opacity and be tinted with the edge colour above it. The farthest
  // layer goes first and is moved one pixel more, so the wall's three layers lie at (7, 3), (4.5,
  // 1.5) and (3, 1).
  p.setBrush(shades::shadowFar);
  p.drawPath(footprint.translated(farOffset + QPointF(1, 1)));
  p.setBrush(mix(shades::shadowNear, shades::shadowFar, 0.5));
  p.drawPath(footprint.translated(middle));
  p.setBrush(shades::shadowNear);
  p.drawPath(footprint.translated(nearOffset));
}

// --- wall: brick top face over the cell, a darker brick front face below -----

constexpr int kWallFront = 7;  // height of the front face below the cell

const QColor kBrickTop(104, 113, 146);
const QColor kBrickFront(64, 69, 98);
const QColor kMortar(50, 54, 76);

// Fills area with staggered bricks, pixel by pixel. The pattern is counted from the area's own
// corner, so moving the area moves the bricks with it. Pixels are replaced, not blended, which
// also wipes out any shadow painted there before.
void paintBricks(QImage& canvas, QRect area, const QColor& base, int rowHeight, int seed) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int ry = y - area.top();
    const int row = ry / rowHeight;
    const int inRow = ry % rowHeight;
    // Odd rows are shifted by 9 pixels, half a brick, so that upright joints do not run on from
    // one row to the next.
    const int offset = (row % 2 == 0) ? 0 : 9;
    for (int x = area.left(); x <= area.right(); ++x) {
      const int rx = x - area.left();
      // Adding 37 keeps the left side of % from going negative in shifted rows. With offset 9, rx
      // 0 gives 28, which is brick 1 at inBrick 10; rx 9 gives 0 and rx 27 gives 18, both with
      // inBrick 0 and so joints.
      const int brick = (rx + 37 - offset) % 37 / 18;  // 18 + 19 px bricks
      const int inBrick = (rx + 37 - offset) % 37 - brick * 18;
      QColor c;
      if (inRow == rowHeight - 1 || inBrick == 0) {
        c = kMortar;
      } else {
        // One tint for the whole brick and a weaker grain for each pixel. Adding offset keeps
        // shifted and unshifted rows on different noise columns, and seed + 1 keeps the grain
        // independent of the tint; a caller's seeds should therefore lie more than one apart, as
        // 11 and 23 do.
        const double tint = (noise01(row, brick + offset, seed) - 0.5) * 0.16;
        const double grain = (noise01(x, y, seed + 1) - 0.5) * 0.07;
        c = shade(base, tint + grain);
        if (inRow == 0) c = shade(c, 0.18);                  // lit top edge of the brick
        if (inRow == rowHeight - 2) c = shade(c, -0.14);     // its shaded lower edge
        if (inBrick == 1) c = shade(c, 0.08);
      }
      canvas.setPixelColor(x, y, c);
    }
  }
}

QImage paintWall() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  {
    // The inner block ends this painter before paintBricks sets pixels on the canvas directly. The
    // shadow has to come first, since the bricks then cover the part of it that lies under the
    // wall.
    QPainter p(&canvas);
    p.setPen(Qt::NoPen);
    QPainterPath body;
    body.addRect(QRectF(kCellLeft, kCellTop, kCellSize, kCellSize + kWallFront));
    castShadow(p, body, QPointF(3, 1), QPointF(6, 2));
  }
  paintBricks(canvas, QRect(kCellLeft, kCellTop, kCellSize, kCellSize), kBrickTop, 12, 11);
  // The front face: one row of darker bricks, a dark foot line.
  paintBricks(canvas, QRect(kCellLeft, kCellTop + kCellSize, kCellSize, kWallFront), kBrickFront,
              kWallFront, 23);
  QPainter p(&canvas);
  // Both lines are painted over the finished front face, which is a single brick row: this one
  // replaces its bottom mortar line, and the next one its lit top line, so that the edge between
  // top and front reads as dark.
  p.fillRect(QRect(kCellLeft, kCellTop + kCellSize + kWallFront - 1, kCellSize, 1), QColor(26, 28, 42));
  p.fillRect(QRect(kCellLeft, kCellTop + kCellSize, kCellSize, 1), QColor(40, 43, 62));
  return canvas;
}

// --- crates --------------------------------------------------------------------

struct CrateColours {
  // The lid's border, and in lighter shades the brace and the highlight along the top.
  QColor frame;
  QColor panel;
  QColor front;
  // Plank lines and outlines on the lid; darkened, also the nails.
  QColor line;
};

const CrateColours kWood{QColor(160, 98, 42), QColor(196, 134, 68), QColor(116, 68, 28),
                         QColor(92, 52, 20)};
const CrateColours kStowed{QColor(34, 150, 100), QColor(72, 200, 140), QColor(22, 98, 66),
                           QColor(14, 70, 46)};

// The lid. The half-pixel corner makes the panel's one-pixel outline sharp: the panel starts 5
// further in, at x = 9.5, and a pen of width 1 there covers exactly 9 to 10.
const QRectF kCrateTop(4.5, 5.5, 32, 29);
constexpr double kCrateFront = 6;

// Draws a whole crate in the colours given, shadow included, so that the plain and the stowed
// crate have the same shape. Lid and front together form one rounded body, which serves as the
// shadow's footprint and, one pixel larger, as the dark outline.
void paintCrate(QPainter& p, const CrateColours& c) {
  const QRectF top = kCrateTop;
  const QRectF front(top.left(), top.bottom(), top.width(), kCrateFront);
  QPainterPath body;
  body.addRoundedRect(top.united(front), 3, 3);
  castShadow(p, body, QPointF(3, 2), QPointF(5, 3));

  // The outline, then the front face with its planks.
  p.setBrush(shades::outline);
  p.drawRoundedRect(top.united(front).adjusted(-1, -1, 1, 1), 4, 4);
  p.setBrush(c.front);
  // Starts 3 pixels higher than the front itself, so that its rounded upper corners disappear
  // under the lid, which is painted later.
  p.drawRoundedRect(front.adjusted(0, -3, 0, 0), 3, 3);
  p.setPen(QPen(shade(c.front, -0.3), 1));
  // At x = 15.5 and 25.5, again on pixel centres, so the seams stay one pixel wide.
  for (double x : {top.left() + 11, top.left() + 21}) {
    p.drawLine(QPointF(x, front.top() + 0.5), QPointF(x, front.bottom() - 0.5));
  }
  p.setPen(Qt::NoPen);

  // The lid: frame, inset panel with planks, a diagonal brace, nails.
  QLinearGradient lit(top.topLeft(), top.bottomRight());
  lit.setColorAt(0, shade(c.frame, 0.22));
  lit.setColorAt(1, shade(c.frame, -0.12));
  p.setBrush(lit);
  p.drawRoundedRect(top, 3, 3);
  const QRectF panel = top.adjusted(5, 5, -5, -5);
  p.setBrush(c.panel);
  p.drawRect(panel);
  p.setPen(QPen(c.line, 1));
  // Two lines split the panel into three planks.
  for (int i = 1; i < 3; ++i) {
    const double y = panel.top() + panel.height() * i / 3.0;
    p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
  }
  // The brace goes over the planks but under the panel's outline, which is drawn after it and
  // tidies its ends. The flat cap stops it at the end points, 1.5 in from the corners.
  p.setPen(QPen(shade(c.frame, 0.1), 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(panel.bottomLeft() + QPointF(1.5, -1.5), panel.topRight() + QPointF(-1.5, 1.5));
  p.setPen(QPen(c.line, 1));
  // Without this the panel's rectangle would be filled again and hide the planks and the brace.
  p.setBrush(Qt::NoBrush);
  p.drawRect(panel);
  p.drawRoundedRect(top.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.setPen(QPen(shade(c.frame, 0.45), 1));
  p.drawLine(QPointF(top.left() + 3, top.top() + 1.5), QPointF(top.right() - 3, top.top() + 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(shade(c.line, -0.2));
  for (QPointF nail : {top.topLeft() + QPointF(2.5, 2.5), top.topRight() + QPointF(-2.5, 2.5),
                       top.bottomLeft() + QPointF(2.5, -2.5), top.bottomRight() + QPointF(-2.5, -2.5)}) {
    p.drawEllipse(nail, 1.1, 1.1);
  }
}

QImage paintBox() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  paintCrate(p, kWood);
  return canvas;
}

// The stowed crate: green, with a glowing gold gem in the lid.
QImage paintBoxOnGoal() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  paintCrate(p, kStowed);
  // The middle of the lid, not of the whole crate, as the front face hangs below it.
  const QPointF centre = kCrateTop.center();
  QPolygonF gem;
  gem << centre + QPointF(0, -7) << centre + QPointF(7, 0) << centre + QPointF(0, 7)
      << centre + QPointF(-7, 0);
  // The dark diamond is 1.5 larger at its tips than the gold one laid over it, which leaves a rim
  // about one pixel wide.
  p.setBrush(QColor(20, 40, 20));
  p.drawPolygon(gem);
  QPolygonF inner;
  inner << centre + QPointF(0, -5.5) << centre + QPointF(5.5, 0) << centre + QPointF(0, 5.5)
        << centre + QPointF(-5.5, 0);
  QLinearGradient gold(centre + QPointF(-4, -4), centre + QPointF(4, 4));
  gold.setColorAt(0, QColor(255, 250, 170));
  gold.setColorAt(1, QColor(230, 170, 20));
  p.setBrush(gold);
  p.drawPolygon(inner);
  return canvas;
}

// --- goal and marker -------------------------------------------------------------

QPointF cellCentre() { return kCell.center(); }

QImage paintGoal() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF c = cellCentre();
  // A sunken pad: dark rim, glowing aqua ring, a dot in the middle.
  p.setBrush(QColor(10, 30, 44));
  p.drawEllipse(c, 13, 13);
  // Stops are fractions of radius 12: the brightest ring lies at 9 pixels, and the first stop at
  // 6.6, just outside the dark disc of 6.5 that covers the middle.
  QRadialGradient glow(c, 12);
  glow.setColorAt(0.55, QColor(0, 120, 150));
  glow.setColorAt(0.75, QColor(40, 235, 255));
  glow.setColorAt(1.0, QColor(0, 140, 180));
  p.setBrush(glow);
  p.drawEllipse(c, 11.5, 11.5);
  p.setBrush(QColor(8, 44, 62));
  p.drawEllipse(c, 6.5, 6.5);
  p.setBrush(QColor(120, 250, 255));
  p.drawEllipse(c, 2.5, 2.5);
  return canvas;
}

QImage paintMarker() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = cellCentre();
  QPolygonF diamond;
  diamond << c + QPointF(0, -6) << c + QPointF(6, 0) << c + QPointF(0, 6) << c + QPointF(-6, 0);
  // Same colour as the edge that markerSprite hands to maskSprite, so the smoothed border does not
  // change hue.
  p.setPen(QPen(QColor(40, 24, 0), 2));
  p.setBrush(QColor(255, 224, 40));
  p.drawPolygon(diamond);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 252, 200));
  p.drawEllipse(c + QPointF(-1.5, -1.5), 1.6, 1.6);
  return canvas;
}

// --- the solver's marks: a lost box, a hint's box and its target -----------------

const QColor kWarningRed(228, 46, 40);
const QColor kHintGreen(70, 236, 120);

// The crate's outline, lid and front together (see paintCrate).
QRectF crateBody() {
  // Has to match the body that paintCrate builds; the marks laid over a crate take their place
  // from it and would slip off otherwise.
  return kCrateTop.united(QRectF(kCrateTop.left(), kCrateTop.bottom(), kCrateTop.width(), kCrateFront));
}

// A stroke with a dark outline under it, so that it reads on any ground.
void outlinedStroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
  p.setBrush(Qt::NoBrush);
  // Three pixels wider than the coloured stroke, which leaves 1.5 of outline on either side. The
  // whole path is drawn dark first, so where strokes cross, no outline cuts through the colour.
  p.setPen(QPen(shades::outline, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(Qt::NoPen);
}

// Laid over a crate that can never reach a goal: a red rim round the crate and a
// red cross over its lid.
QImage paintDeadlockMark() {
  // The canvas holds the mark alone. What stays transparent gets a white mask, so the crate shows
  // through, provided that it was drawn on the board before.
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath rim;
  rim.addRoundedRect(crateBody().adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(shade(kWarningRed, -0.2), 2.5));
  p.drawPath(rim);
  const QPointF c = kCrateTop.center();
  QPainterPath cross;
  cross.moveTo(c + QPointF(-8, -8));
  cross.lineTo(c + QPointF(8, 8));
  cross.moveTo(c + QPointF(8, -8));
  cross.lineTo(c + QPointF(-8, 8));
  outlinedStroke(p, cross, kWarningRed, 4.5);
  // Highlights on the two upper arms of the cross, running 1.2 pixels above their centre lines.
  p.setPen(QPen(shade(kWarningRed, 0.5), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-7, -8.2), c + QPointF(-3, -4.2));
  p.drawLine(c + QPointF(7, -8.2), c + QPointF(3, -4.2));
  return canvas;
}

// Four green corner brackets round the square rect.
void paintBrackets(QPainter& p, const QRectF& r) {
  constexpr double kArm = 7;
  QPainterPath brackets;
  for (int corner = 0; corner < 4; ++corner) {
    // Corners 0 to 3 are top left, top right, bottom left and bottom right. The signs turn both
    // arms inwards: for corner 3 they go up and left from the bottom right point.
    const bool right = corner % 2 == 1, bottom = corner / 2 == 1;
    const QPointF at(right ? r.right() : r.left(), bottom ? r.bottom() : r.top());
    const double sx = right ? -1 : 1, sy = bottom ? -1 : 1;
    brackets.moveTo(at + QPointF(0, sy * kArm));
    brackets.lineTo(at);
    brackets.lineTo(at + QPointF(sx * kArm, 0));
  }
  outlinedStroke(p, brackets, kHintGreen, 2.5);
}

// Laid over the crate a hint pushes next: green brackets at its corners.
QImage paintHintBox() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  // The outlined stroke is 5.5 wide, so from one pixel inside the crate's body it still reaches
  // 1.75 beyond it.
  paintBrackets(p, crateBody().adjusted(1, 1, -1, -1));
  return canvas;
}

// The cell the hint pushes the crate onto: the same brackets round the cell and
// a green stud in its middle (the planner's marks are yellow diamonds).
QImage paintHintTarget() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  // Set in by 4, the stroke, which reaches 2.75 to either side, stays inside the cell and does not
  // run into its neighbours.
  paintBrackets(p, kCell.adjusted(4, 4, -4, -4));
  const QPointF c = kCell.center();
  p.setPen(QPen(shades::outline, 2));
  p.setBrush(kHintGreen);
  p.drawEllipse(c, 5.5, 5.5);
  p.setPen(Qt::NoPen);
  p.setBrush(shade(kHintGreen, 0.6));
  p.drawEllipse(c + QPointF(-1.6, -1.6), 1.8, 1.8);
  return canvas;
}

// --- the selected crate -------------------------------------------------------------

// Laid over the crate whose push targets show: a yellow rim round the whole
// crate, in the targets' own yellow, with a dark edge on both sides so that it
// stands out against a neighbouring crate, and a yellow stud at each corner.
QImage paintSelectedBox() {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor kTargetYellow(255, 224, 40);
  const QRectF body = crateBody().adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath rim;
  rim.addRoundedRect(body, 3, 3);
  outlinedStroke(p, rim, kTargetYellow, 2.5);
  p.setPen(QPen(shade(kTargetYellow, 0.6), 1));
  p.drawLine(body.topLeft() + QPointF(5, 0), body.topRight() + QPointF(-5, 0));
  p.setPen(QPen(shades::outline, 1.2));
  p.setBrush(shade(kTargetYellow, 0.3));
  const QRectF studs = body.adjusted(1.5, 1.5, -1.5, -1.5);
  for (QPointF corner : {studs.topLeft(), studs.topRight(), studs.bottomLeft(), studs.bottomRight()}) {
    p.drawEllipse(corner, 2.2, 2.2);
  }
  return canvas;
}

// --- keeper ----------------------------------------------------------------------

// Unit step of the facing: 1 up, 2 left, 3 down, 4 right.
QPointF facingStep(int facing) {
  // y grows downwards, so up is -1. A value other than 1, 2 or 3 counts as right.
  switch (facing) {
    case 1: return {0, -1};
    case 2: return {-1, 0};
    case 3: return {0, 1};
    default: return {1, 0};
  }
}

const QColor kSuit(222, 64, 58);
const QColor kHelmet(255, 204, 40);
const QColor kSkin(250, 200, 160);
const QColor kInk(34, 16, 14);

void paintHands(QPainter& p, QPointF body, QPointF step) {
  // The step turned by a quarter: facing right, (1, 0) gives (0, 1), and the hands lie 11.5 pixels
  // ahead of the body, 7.5 above and 7.5 below its middle. Ink discs 1.2 larger go first and form
  // the rims.
  const QPointF side(-step.y(), step.x());
  p.setBrush(kInk);
  for (double s : {-1.0, 1.0}) {
    const QPointF hand = body + step * 11.5 + side * (s * 7.5);
    p.drawEllipse(hand, 4.2, 4.2);
  }
  p.setBrush(kSkin);
  for (double s : {-1.0, 1.0}) {
    const QPointF hand = body + step * 11.5 + side * (s * 7.5);
    p.drawEllipse(hand, 3, 3);
  }
}

void paintEyes(QPainter& p, QPointF face, QPointF step, bool open) {
  // The eyes lie side by side on a level line in every facing, closer together when looking
  // sideways. Facing right, they sit at -1.5 and 6.5 from the middle of the face, which reads as a
  // turned head.
  const double spread = step.x() != 0 ? 4.0 : 5.0;
  for (double s : {-1.0, 1.0}) {
    const QPointF eye = face + QPointF(s * spread, 0) + QPointF(step.x() * 2.5, step.y() * 1.0);
    if (open) {
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(eye, 3.6, 4.3);
      p.setBrush(Qt::white);
      p.drawEllipse(eye, 2.7, 3.4);
      p.setBrush(kInk);
      // The pupil moves towards the facing and so gives the direction of the look.
      p.drawEllipse(eye + step * 1.3, 1.5, 1.8);
    } else {
      p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. From 200
      // over 140 degrees is the lower part of the ellipse, a lid curving downwards.
      p.drawArc(QRectF(eye.x() - 3, eye.y() - 2.5, 6, 4.5), 200 * 16, 140 * 16);
      // The helmet is filled after the eyes and would get an ink outline if this pen stayed on.
      p.setPen(Qt::NoPen);
    }
  }
}

// Builds the keeper in layers: shadow, hands if he faces up, suit, face, helmet, and hands for the
// other facings. His position is derived from body, 2 pixels below the cell's centre, so moving
// that point moves him as a whole.
QImage paintKeeper(int facing, bool eyesOpen) {
  QImage canvas = transparentCanvas(kSpriteSize, kSpriteSize);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF step = facingStep(facing);
  const QPointF body = cellCentre() + QPointF(0, 2);

  // Shadow on the floor, right and below.
  QPainterPath footprint;
  footprint.addEllipse(body + QPointF(0, 8), 13, 8);
  castShadow(p, footprint, QPointF(3, 2), QPointF(5, 3));

  // Hands behind the body when facing up, in front otherwise.
  if (facing == 1) paintHands(p, body, step);

  // The body: a round red suit with a dark outline.
  p.setBrush(kInk);
  // 1.4 larger than the suit drawn over it, which leaves the dark outline.
  p.drawEllipse(body, 14, 14);
  QRadialGradient suit(body + QPointF(-4, -5), 16);
  suit.setColorAt(0, shade(kSuit, 0.35));
  suit.setColorAt(1, shade(kSuit, -0.3));
  p.setBrush(suit);
  p.drawEllipse(body, 12.6, 12.6);

  // The face: skin oval moved towards the facing, except when seen from behind.
  const QPointF face = body + QPointF(step.x() * 3.5, 1.5 + (step.y() > 0 ? 1.5 : 0));
  if (facing != 1) {
    p.setBrush(kSkin);
    p.drawEllipse(face, 9.5, 7.5);
    paintEyes(p, face, step, eyesOpen);
  }

  // The helmet: a yellow dome over the top of the head, its brim towards the facing.
  QPainterPath dome;
  const QRectF domeBox(body.x() - 12.6, body.y() - 12.6, 25.2, 25.2);
  // arcTo takes whole degrees, unlike drawArc. The arc runs clockwise over the top from 164 to 16
  // degrees; at radius 12.6 its ends lie 12.6 * sin(16), about 3.5, above the middle, level with
  // this start point and with the brim line drawn below.
  dome.moveTo(body.x() - 12.6, body.y() - 3.5);
  dome.arcTo(domeBox, 180 - 16, -(180 - 32));
  dome.closeSubpath();
  if (facing == 1) {
    // Seen from behind, an oval covering the back of the head replaces the dome built above.
    dome = QPainterPath();
    dome.addEllipse(body + QPointF(0, -3.5), 11.2, 8.8);
  }
  QLinearGradient hat(body + QPointF(0, -13), body + QPointF(0, 0));
  hat.setColorAt(0, shade(kHelmet, 0.45));
  hat.setColorAt(1, shade(kHelmet, -0.15));
  p.setBrush(hat);
  // Filled with the pen off, then outlined with the brush off, as gradient and outline need
  // separate settings.
  p.drawPath(dome);
  p.setPen(QPen(shade(kHelmet, -0.45), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(dome);
  if (facing == 1) {
    p.drawLine(body + QPointF(0, -12), body + QPointF(0, 5));
    p.setPen(QPen(shade(kHelmet, 0.6), 1.4));
    p.drawArc(QRectF(body.x() - 7, body.y() - 9.5, 10, 8), 100 * 16, 70 * 16);
  } else {
    // Brim edge and highlight.
    p.drawLine(body + QPointF(-12.2, -3.5), body + QPointF(12.2, -3.5));
    // The highlight covers 110 to 170 degrees, the upper left, the side from which the suit is lit
    // as well.
    p.setPen(QPen(shade(kHelmet, 0.7), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(body.x() - 8, body.y() - 11, 9, 8), 110 * 16, 60 * 16);
  }
  p.setPen(Qt::NoPen);
  // Last, so that the hands lie over suit and helmet; facing up, they were drawn before the body
  // and are partly hidden by it.
  if (facing != 1) paintHands(p, body, step);
  return canvas;
}

// The mask goes in the row right below its image, so a sprite takes two rows and imageRow has to
// be even to keep pairs from overlapping.
void placeOnSheet(QImage& sheet, int column, int imageRow, const MaskedSprite& sprite) {
  QPainter p(&sheet);
  p.drawImage(QPoint(column * kSheetPitch, imageRow * kSheetPitch), sprite.image);
  p.drawImage(QPoint(column * kSheetPitch, (imageRow + 1) * kSheetPitch), sprite.mask);
}

}  // namespace

MaskedSprite wallSprite() { return maskSprite(paintWall()); }
MaskedSprite boxSprite() { return maskSprite(paintBox()); }
MaskedSprite goalSprite() { return maskSprite(paintGoal(), QColor(10, 30, 44)); }
MaskedSprite boxOnGoalSprite() { return maskSprite(paintBoxOnGoal()); }
MaskedSprite markerSprite() { return maskSprite(paintMarker(), QColor(40, 24, 0)); }
MaskedSprite keeperSprite(int facing, bool eyesOpen) { return maskSprite(paintKeeper(facing, eyesOpen)); }
MaskedSprite deadlockSprite() { return maskSprite(paintDeadlockMark()); }
MaskedSprite hintBoxSprite() { return maskSprite(paintHintBox()); }
MaskedSprite hintTargetSprite() { return maskSprite(paintHintTarget()); }
MaskedSprite selectedBoxSprite() { return maskSprite(paintSelectedBox()); }

QImage spriteSheet() {
  QImage sheet(4 * kSheetPitch + kSpriteSize, 7 * kSheetPitch + kSpriteSize, QImage::Format_RGB32);
  sheet.fill(QColor(255, 0, 255));
  for (int facing = 1; facing <= 4; ++facing) {
    placeOnSheet(sheet, facing - 1, 0, keeperSprite(facing, true));
    placeOnSheet(sheet, facing - 1, 6, keeperSprite(facing, false));
  }
  placeOnSheet(sheet, 0, 2, goalSprite());
  placeOnSheet(sheet, 1, 2, markerSprite());
  placeOnSheet(sheet, 0, 4, wallSprite());
  placeOnSheet(sheet, 1, 4, boxSprite());
  placeOnSheet(sheet, 2, 4, boxOnGoalSprite());
  placeOnSheet(sheet, 2, 2, hintTargetSprite());
  placeOnSheet(sheet, 3, 2, deadlockSprite());
  placeOnSheet(sheet, 3, 4, hintBoxSprite());
  placeOnSheet(sheet, 4, 4, selectedBoxSprite());
  return sheet;
}

}  // namespace kratovan::art
