#include "skins.h"

#include <QDir>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"

namespace kratovan::art {
namespace {

// Tile places of the common format, (column, row).
enum Place { kFloor, kKeeper, kBox, kGoal, kKeeperGoal, kBoxGoal, kJoined, kHorizontal, kCap, kBackground, kVertical, kAlone };
constexpr int kPlaces[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1},
                              {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3}};

QRect tileRect(Place place, int tile) { return QRect(kPlaces[place][0] * tile, kPlaces[place][1] * tile, tile, tile); }

// A sheet of 4 x 4 tiles, the unused ones black.
QImage emptySheet(int tile) {
  QImage sheet(4 * tile, 4 * tile, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::black);
  return sheet;
}

void copyTile(QImage& sheet, Place from, Place to, int tile) {
  QPainter p(&sheet);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(tileRect(to, tile).topLeft(), sheet.copy(tileRect(from, tile)));
}

// Fills rect with a noisy texture of base: grain per pixel, blotches per cell.
void texture(QImage& sheet, const QRect& rect, const QColor& base, double grain, int blotch, double blotchAmount,
             int seed) {
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const int rx = x - rect.left(), ry = y - rect.top();
      const double b = (noise01(rx / blotch, ry / blotch, seed) - 0.5) * blotchAmount;
      const double g = (noise01(rx, ry, seed + 7) - 0.5) * grain;
      sheet.setPixelColor(x, y, shade(base, b + g));
    }
  }
}

// --- garden: sand paths, clipped hedges, wooden crates, a gardener ----------

const QColor kSand(206, 184, 134);
const QColor kGrass(74, 120, 52);
const QColor kHedge(46, 104, 44);
const QColor kHedgeLight(92, 160, 70);
const QColor kHedgeDark(22, 60, 26);

// A hedge tile: leafy inside; a rounded, lit and shaded rim on each open side.
void paintHedge(QImage& sheet, Place place, bool top, bool bottom, bool left, bool right, int tile) {
  const QRect r = tileRect(place, tile);
  texture(sheet, r, kHedge, 0.18, 6, 0.35, 31);
  // Leaves: small light and dark dabs.
  QPainter p(&sheet);
  p.setClipRect(r);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 70; ++i) {
    const double x = r.left() + noise01(i, 1, 5) * tile, y = r.top() + noise01(i, 2, 5) * tile;
    p.setPen(Qt::NoPen);
    p.setBrush(noise01(i, 3, 5) < 0.5 ? kHedgeLight : kHedgeDark);
    p.drawEllipse(QPointF(x, y), 2.5 + noise01(i, 4, 5) * 2.5, 1.8 + noise01(i, 6, 5) * 1.5);
  }
  const int rim = tile / 8;
  auto band = [&](QRect area, const QColor& from, const QColor& to, Qt::Orientation o) {
    QLinearGradient g(o == Qt::Vertical ? QPointF(0, area.top()) : QPointF(area.left(), 0),
                      o == Qt::Vertical ? QPointF(0, area.bottom()) : QPointF(area.right(), 0));
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(area, g);
  };
  const QColor clear(0, 0, 0, 0);
  if (top) band(QRect(r.left(), r.top(), tile, rim), QColor(190, 230, 150, 170), clear, Qt::Vertical);
  if (left) band(QRect(r.left(), r.top(), rim, tile), QColor(170, 220, 140, 140), clear, Qt::Horizontal);
  if (bottom) band(QRect(r.left(), r.bottom() - rim * 2 + 1, tile, rim * 2), clear, QColor(8, 30, 10, 230), Qt::Vertical);
  if (right) band(QRect(r.right() - rim * 2 + 1, r.top(), rim * 2, tile), clear, QColor(8, 30, 10, 200), Qt::Horizontal);
  // The inner corners of a hedge joined on every side: a notch of shade that
  // the cap covers where four hedges meet.
  if (!top && !bottom && !left && !right) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 30, 10, 150));
    for (int c = 0; c < 4; ++c) {
      const QPointF corner(c % 2 ? r.right() + 1 : r.left(), c / 2 ? r.bottom() + 1 : r.top());
      p.drawEllipse(corner, rim, rim);
    }
  }
}

void paintSandFloor(QImage& sheet, Place place, int tile, int seed) {
  const QRect r = tileRect(place, tile);
  texture(sheet, r, kSand, 0.12, 5, 0.12, seed);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  // A few pebbles and the faint joint of paving slabs.
  for (int i = 0; i < 9; ++i) {
    const double x = r.left() + 6 + noise01(i, seed, 3) * (tile - 12), y = r.top() + 6 + noise01(seed, i, 3) * (tile - 12);
    p.setPen(QPen(shade(kSand, -0.35), 1));
    p.setBrush(shade(kSand, 0.1 + noise01(i, i, seed) * 0.2));
    p.drawEllipse(QPointF(x, y), 2.2, 1.7);
  }
  p.setPen(QPen(QColor(120, 100, 64, 90), 2));
  p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
}

void paintGoalMark(QImage& sheet, Place place, int tile) {
  const QRect r = tileRect(place, tile);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(r).center();
  // A flower bed of red petals round a yellow heart.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 70, 40, 120));
  p.drawEllipse(c, tile * 0.34, tile * 0.34);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    QRadialGradient g(c + QPointF(std::cos(a), std::sin(a)) * tile * 0.17, tile * 0.12);
    g.setColorAt(0, QColor(255, 120, 130));
    g.setColorAt(1, QColor(196, 40, 70));
    p.setBrush(g);
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * tile * 0.18, tile * 0.1, tile * 0.1);
  }
  p.setBrush(QColor(255, 214, 60));
  p.drawEllipse(c, tile * 0.09, tile * 0.09);
}

void paintCrate(QImage& sheet, Place place, int tile, const QColor& wood, bool glow) {
  const QRectF r = QRectF(tileRect(place, tile)).adjusted(tile * 0.1, tile * 0.1, -tile * 0.1, -tile * 0.1);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 10, 110));
  p.drawRoundedRect(r.translated(tile * 0.05, tile * 0.06), 6, 6);
  if (glow) {
    QRadialGradient halo(r.center(), tile * 0.55);
    halo.setColorAt(0.6, QColor(255, 240, 120, 160));
    halo.setColorAt(1, QColor(255, 240, 120, 0));
    p.setBrush(halo);
    p.drawEllipse(r.center(), tile * 0.55, tile * 0.55);
  }
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, shade(wood, 0.25));
  g.setColorAt(1, shade(wood, -0.25));
  p.setBrush(g);
  p.setPen(QPen(shade(wood, -0.6), 2.5));
  p.drawRoundedRect(r, 6, 6);
  // Planks and the cross brace.
  p.setPen(QPen(shade(wood, -0.45), 1.5));
  for (int i = 1; i < 4; ++i) p.drawLine(QPointF(r.left() + 4, r.top() + r.height() * i / 4), QPointF(r.right() - 4, r.top() + r.height() * i / 4));
  const QRectF inner = r.adjusted(tile * 0.09, tile * 0.09, -tile * 0.09, -tile * 0.09);
  p.setPen(QPen(shade(wood, -0.55), tile * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(inner.topLeft(), inner.bottomRight());
  p.setPen(QPen(shade(wood, 0.3), tile * 0.03, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(inner.topLeft() + QPointF(-1, -2), inner.bottomRight() + QPointF(-1, -2));
  p.setPen(QPen(shade(wood, -0.6), tile * 0.05));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner.adjusted(-tile * 0.04, -tile * 0.04, tile * 0.04, tile * 0.04), 3, 3);
}

void paintGardener(QImage& sheet, Place place, int tile) {
  const QRectF r(tileRect(place, tile));
  const QPointF c = r.center();
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 10, 100));
  p.drawEllipse(c + QPointF(tile * 0.05, tile * 0.07), tile * 0.3, tile * 0.26);
  // Shoulders in a blue smock, a straw hat seen from above.
  p.setBrush(QColor(52, 92, 168));
  p.setPen(QPen(QColor(20, 36, 80), 2));
  p.drawEllipse(c + QPointF(0, tile * 0.08), tile * 0.3, tile * 0.2);
  QRadialGradient hat(c - QPointF(tile * 0.06, tile * 0.08), tile * 0.3);
  hat.setColorAt(0, QColor(255, 236, 160));
  hat.setColorAt(1, QColor(206, 164, 72));
  p.setBrush(hat);
  p.setPen(QPen(QColor(120, 88, 30), 2));
  p.drawEllipse(c - QPointF(0, tile * 0.04), tile * 0.22, tile * 0.22);
  p.setBrush(QColor(196, 60, 50));
  p.setPen(Qt::NoPen);
  p.drawEllipse(c - QPointF(0, tile * 0.04), tile * 0.11, tile * 0.11);
  p.setBrush(QColor(240, 200, 110));
  p.drawEllipse(c - QPointF(0, tile * 0.04), tile * 0.08, tile * 0.08);
}

// --- pixel warehouse: 16-pixel art, one colour per pixel ----------------------

void pixels(QImage& sheet, Place place, int tile, const char* const rows[16], const QColor (&colours)[8]) {
  const QRect r = tileRect(place, tile);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const char c = rows[y][x];
      if (c == '.') continue;  // leave what is there (the floor)
      sheet.setPixelColor(r.left() + x, r.top() + y, colours[c - '0']);
    }
  }
}

// --- high contrast: black floor, white walls, yellow boxes, thick edges -------

void contrastWall(QImage& sheet, Place place, int tile) {
  const QRect r = tileRect(place, tile);
  QPainter p(&sheet);
  p.fillRect(r, Qt::white);
  // Strong diagonal hatching marks the wall apart from any floor.
  p.setClipRect(r);
  p.setPen(QPen(QColor(150, 150, 150), tile / 16));
  for (int d = -tile; d < tile; d += tile / 4) p.drawLine(r.left() + d, r.bottom(), r.left() + d + tile, r.top());
  p.setClipping(false);
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5));
}

}  // namespace

QImage gardenSkin() {
  constexpr int t = kGardenTile;
  QImage sheet = emptySheet(t);
  paintSandFloor(sheet, kFloor, t, 3);
  for (Place p : {kKeeper, kBox, kGoal, kBoxGoal}) {
    QPainter copy(&sheet);
    copy.drawImage(tileRect(p, t).topLeft(), sheet.copy(tileRect(kFloor, t)));
  }
  paintGoalMark(sheet, kGoal, t);
  copyTile(sheet, kGoal, kKeeperGoal, t);
  copyTile(sheet, kGoal, kBoxGoal, t);
  paintGardener(sheet, kKeeper, t);
  paintGardener(sheet, kKeeperGoal, t);
  paintCrate(sheet, kBox, t, QColor(170, 110, 52), false);
  paintCrate(sheet, kBoxGoal, t, QColor(196, 150, 60), true);
  paintHedge(sheet, kJoined, false, false, false, false, t);
  paintHedge(sheet, kHorizontal, true, true, false, false, t);
  paintHedge(sheet, kVertical, false, false, true, true, t);
  paintHedge(sheet, kAlone, true, true, true, true, t);
  texture(sheet, tileRect(kCap, t), kHedge, 0.18, 6, 0.35, 31);
  {
    // The cap: leaves without any rim or notch.
    QImage joined = sheet.copy(tileRect(kJoined, t));
    QPainter p(&sheet);
    p.drawImage(tileRect(kCap, t).topLeft(), joined.copy(t / 4, t / 4, t / 2, t / 2).scaled(t, t));
  }
  texture(sheet, tileRect(kBackground, t), kGrass, 0.3, 3, 0.2, 17);
  return sheet;
}

QImage pixelSkin() {
  constexpr int t = kPixelTile;
  QImage sheet = emptySheet(t);
  const QColor colours[8] = {QColor(20, 20, 28),   QColor(70, 72, 86),  QColor(112, 116, 132), QColor(168, 96, 40),
                             QColor(222, 150, 70), QColor(250, 220, 80), QColor(60, 180, 220),  QColor(240, 240, 240)};
  const char* const floor[16] = {"1111111111111111", "1222222212222222", "1222222212222222", "1222222212222222",
                                 "1222222212222222", "1222222212222222", "1222222212222222", "1111111111111111",
                                 "2222122222221222", "2222122222221222", "2222122222221222", "2222122222221222",
                                 "2222122222221222", "2222122222221222", "2222122222221222", "1111111111111111"};
  const char* const goal[16] = {"................", "................", "................", "......5555......",
                                "....55....55....", "....5......5....", "...5...55...5...", "...5..5..5..5...",
                                "...5..5..5..5...", "...5...55...5...", "....5......5....", "....55....55....",
                                "......5555......", "................", "................", "................"};
  const char* const box[16] = {"................", ".00000000000000.", ".04444444444440.", ".04333333333340.",
                               ".04303333330340.", ".04330333303340.", ".04333033033340.", ".04333300333340.",
                               ".04333300333340.", ".04333033033340.", ".04330333303340.", ".04303333330340.",
                               ".04333333333340.", ".04444444444440.", ".00000000000000.", "................"};
  const char* const keeper[16] = {"................", "......0000......", ".....066660.....", ".....067760.....",
                                  ".....066660.....", "......0000......", "....00666600....", "...0666666660...",
                                  "...0606666060...", "...0606666060...", "...0006666000...", ".....066660.....",
                                  ".....060060.....", ".....060060.....", "....00000000....", "................"};
  const char* const wall[16] = {"0000000000000000", "0444444403444444", "0444444403444444", "0333333303333333",
                                "0000000000000000", "0344403444444403", "0344403444444403", "0333303333333303",
                                "0000000000000000", "0444444403444444", "0444444403444444", "0333333303333333",
                                "0000000000000000", "0344403444444403", "0344403444444403", "0000000000000000"};
  const QColor brick[8] = {QColor(36, 18, 14), colours[1], colours[2], QColor(120, 44, 30), QColor(170, 68, 44),
                           colours[5], colours[6], colours[7]};
  for (Place p : {kFloor, kKeeper, kBox, kGoal, kKeeperGoal, kBoxGoal}) pixels(sheet, p, t, floor, colours);
  for (Place p : {kGoal, kKeeperGoal, kBoxGoal}) pixels(sheet, p, t, goal, colours);
  pixels(sheet, kBox, t, box, colours);
  QColor stowed[8];
  std::copy(std::begin(colours), std::end(colours), stowed);
  stowed[3] = QColor(60, 150, 70);
  stowed[4] = QColor(130, 220, 110);
  pixels(sheet, kBoxGoal, t, box, stowed);
  pixels(sheet, kKeeper, t, keeper, colours);
  pixels(sheet, kKeeperGoal, t, keeper, colours);
  for (Place p : {kJoined, kHorizontal, kVertical, kAlone, kCap}) pixels(sheet, p, t, wall, brick);
  QPainter(&sheet).fillRect(tileRect(kBackground, t), QColor(12, 12, 20));
  return sheet;
}

QImage highContrastSkin() {
  constexpr int t = kContrastTile;
  QImage sheet = emptySheet(t);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  for (Place place : {kFloor, kKeeper, kBox, kGoal, kKeeperGoal, kBoxGoal}) p.fillRect(tileRect(place, t), Qt::black);
  // Floor: black with a faint grid so that cells can be counted.
  for (Place place : {kFloor, kKeeper, kBox, kGoal, kKeeperGoal, kBoxGoal}) {
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(tileRect(place, t)).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  // Goal: a thick magenta ring.
  for (Place place : {kGoal, kKeeperGoal, kBoxGoal}) {
    p.setPen(QPen(QColor(255, 0, 255), t / 10.0));
    p.drawEllipse(QRectF(tileRect(place, t)).center(), t * 0.3, t * 0.3);
  }
  // Boxes: yellow squares with a black and white double edge; on a goal, green
  // with a black tick.
  for (Place place : {kBox, kBoxGoal}) {
    const QRectF r = QRectF(tileRect(place, t)).adjusted(t * 0.12, t * 0.12, -t * 0.12, -t * 0.12);
    p.setPen(QPen(Qt::white, t / 10.0));
    p.setBrush(place == kBox ? QColor(255, 230, 0) : QColor(0, 230, 90));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, t / 20.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(t * 0.07, t * 0.07, -t * 0.07, -t * 0.07));
    if (place == kBoxGoal) {
      p.setPen(QPen(Qt::black, t / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      const QPointF o = r.topLeft();
      const double w = r.width();
      p.drawPolyline(QPolygonF({o + QPointF(w * 0.22, w * 0.52), o + QPointF(w * 0.42, w * 0.72), o + QPointF(w * 0.78, w * 0.3)}));
    }
  }
  // Keeper: a cyan disc with a white edge and a black eye line.
  for (Place place : {kKeeper, kKeeperGoal}) {
    const QPointF c = QRectF(tileRect(place, t)).center();
    p.setPen(QPen(Qt::white, t / 14.0));
    p.setBrush(QColor(0, 220, 255));
    p.drawEllipse(c, t * 0.24, t * 0.24);
    p.setPen(QPen(Qt::black, t / 14.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(c + QPointF(-t * 0.08, -t * 0.04));
    p.drawPoint(c + QPointF(t * 0.08, -t * 0.04));
  }
  p.end();
  for (Place place : {kJoined, kHorizontal, kVertical, kAlone, kCap}) contrastWall(sheet, place, t);
  // Outside the level: dark grey, plainly not floor.
  QPainter(&sheet).fillRect(tileRect(kBackground, t), QColor(48, 48, 48));
  return sheet;
}

bool writeSkins(const QString& folder) {
  QDir().mkpath(folder);
  return gardenSkin().convertToFormat(QImage::Format_RGB32).save(folder + "/garden.png", "PNG") &&
         pixelSkin().convertToFormat(QImage::Format_RGB32).save(folder + "/pixel-warehouse.png", "PNG") &&
         highContrastSkin().convertToFormat(QImage::Format_RGB32).save(folder + "/high-contrast.png", "PNG");
}

}  // namespace kratovan::art
