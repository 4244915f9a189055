// The generated artwork and sounds in the prepared game directory, and the
// button pictures drawn by code.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include "support/temp_dir.h"
#include "ui/button_art.h"

using kratovan::SpeedSymbol;

namespace {

// Checks finished picture and sound files against fixed sizes, colours and rules, and tests the
// button pictures that code draws while the test runs. Small helpers load a bitmap, cut squares
// out of the sprite sheet, count or collect colours and read a wave file, and the test slots judge
// what they return. The sheet tests work on pairs of grid rows, a row of images with the row of
// masks right below it. One test runs the asset program again and compares its output byte for
// byte with the prepared files. No slot leaves state behind for another.
const QString kFiles = QStringLiteral(KRATOVAN_GAMEDIR "/files/");
// A square is 50 px wide and a gap of one pixel follows it, so column 3 starts at 3 * 51 = 153 and
// ends at 202.
constexpr int kPitch = 51;
constexpr int kSquare = 50;

QImage loadPicture(const QString& name) {
  // A missing or unreadable file gives a null image here and no error, so a failure shows only in
  // the caller's checks of size or pixels.
  QImage image(kFiles + name);
  // One common format lets pictures be compared whatever the depth of the file, with pixels read
  // as 0xFFRRGGBB.
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage square(const QImage& sheet, int column, int row) {
  // Column 2, row 5 is cut from (102, 255). QImage::copy() fills whatever lies outside the sheet
  // instead of failing, so the size of the sheet has to be checked separately.
  return sheet.copy(column * kPitch, row * kPitch, kSquare, kSquare);
}

// The used squares of the sheet: image grid row and the columns used in it (the
// board's sprites, the solver's marks in the squares they leave free, and the
// selected crate's rim in a fifth column of row 4).
struct SheetRow {
  // The row of the images. Their masks are in row + 1, which is why the table below names even
  // rows.
  int row;
  int columns;
};
constexpr SheetRow kUsedRows[] = {{0, 4}, {2, 4}, {4, 5}, {6, 4}};

// The alpha byte is masked off, so 0xFF000000 counts as black just as 0 does.
bool isBlack(QRgb c) { return (c & 0xFFFFFFu) == 0; }
bool isWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }

// The predicate sees each pixel once. A null image has no rows and gives 0.
int countPixels(const QImage& image, const std::function<bool(QRgb)>& test) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// What the game does with a sprite: AND of the mask, XOR of the image.
QImage drawnOver(QImage ground, const QImage& image, const QImage& mask) {
  // The ground was passed by value, so the caller's picture stays unchanged. Image and mask must
  // be at least as large as the ground, because they are read at the same coordinates.
  for (int y = 0; y < ground.height(); ++y) {
    for (int x = 0; x < ground.width(); ++x) {
      // A white mask pixel keeps the ground and a black one clears it, then XOR brings in the
      // image. Ground 0x24283E under a black mask and image 0xC08040 becomes 0xC08040; under a
      // white mask and a black image it stays 0x24283E. The image's alpha is dropped before the
      // XOR and full alpha is set at the end.
      ground.setPixel(x, y, ((ground.pixel(x, y) & mask.pixel(x, y)) ^ (image.pixel(x, y) & 0xFFFFFFu)) |
                                0xFF000000u);
    }
  }
  return ground;
}

// The zeros matter: readWav returns them for a file it refuses, and the test then fails at its
// first check, which expects format 1.
struct WavInfo {
  quint16 format = 0, channels = 0, bits = 0, blockAlign = 0;
  quint32 rate = 0, byteRate = 0, dataBytes = 0;
  QVector<qint16> samples;
};

// Reads a canonical RIFF/WAVE file; fails the test on a malformed header.
WavInfo readWav(const QString& path) {
  QFile file(path);
  WavInfo info;
  if (!file.open(QIODevice::ReadOnly)) return info;
  const QByteArray bytes = file.readAll();
  // These readers check no bounds. The condition below tests the size first, and short-circuiting
  // keeps them from reading a file that is too short.
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
  // Only the plain 44-byte layout passes: a 16-byte "fmt " chunk with "data" right behind it at
  // 36. The length at offset 4 leaves out the first 8 bytes, so a file of 4454 bytes must state
  // 4446 there.
  if (bytes.size() < 44 || bytes.mid(0, 4) != "RIFF" || bytes.mid(8, 4) != "WAVE" ||
      bytes.mid(12, 4) != "fmt " || u32(16) != 16 || bytes.mid(36, 4) != "data" ||
      u32(4) != static_cast<quint32>(bytes.size() - 8)) {
    return info;
  }
  info.format = u16(20);
  info.channels = u16(22);
  info.rate = u32(24);
  info.byteRate = u32(28);
  info.blockAlign = u16(32);
  info.bits = u16(34);
  // This is the length the header claims. The samples below are taken from the real file size, so
  // that the test can compare the two.
  info.dataBytes = u32(40);
  // The bound at + 1 leaves out a single odd byte at the end, which would otherwise be read past
  // the buffer.
  for (int at = 44; at + 1 < bytes.size(); at += 2) {
    info.samples.append(static_cast<qint16>(u16(at)));
  }
  return info;
}

// Ground, letters and shadow of a word button in its normal state. Panel titles are expected to
// have the same navy ground.
const QColor kNavy(0, 0, 64);
const QColor kAzure(49, 148, 255);
const QColor kShadow(55, 57, 157);

QSet<QRgb> coloursOf(const QImage& image) {
  // Alpha is forced to full so that the entries equal what QColor::rgb() returns for the same
  // colour.
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xFF000000u);
  }
  return colours;
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. A failed check returns from the slot it
// stands in.
class ArtTest : public QObject {
  Q_OBJECT

 private slots:
  void sheetSquaresFollowTheMaskRule();
  void sheetSquaresSitAtPitch51();
  void spritesStayOffTheirEarlierNeighbours();
  void wallsCoverTheirWholeCell();
  void stowedCrateHidesTheGoalUnderIt();
  void boardPiecesAndKeeperPosesDiffer();
  void picturesHaveTheirSizes();
  void soundsAreValidWaves_data();
  void soundsAreValidWaves();
  void generationIsDeterministic();
  void wordButtonPictures_data();
  void wordButtonPictures();
  void panelTitlesAreMulticoloured();
  void speedGlyphs_data();
  void speedGlyphs();
};

void ArtTest::sheetSquaresFollowTheMaskRule() {
  const QImage sheet = loadPicture("playal8n.bmp");
  // 203 = 3 * 51 + 50 and 407 = 7 * 51 + 50 are the right and bottom ends of the last used square.
  // The check comes first because squares cut outside the sheet would hold filled-in pixels.
  QVERIFY(sheet.width() >= 203 && sheet.height() >= 407);
  for (const SheetRow& used : kUsedRows) {
    for (int column = 0; column < used.columns; ++column) {
      const QImage image = square(sheet, column, used.row);
      const QImage mask = square(sheet, column, used.row + 1);
      int covered = 0;
      for (int y = 0; y < kSquare; ++y) {
        for (int x = 0; x < kSquare; ++x) {
          const QRgb m = mask.pixel(x, y);
          QVERIFY2(isBlack(m) || isWhite(m), qPrintable(QString("mask %1,%2 at %3,%4")
                                                            .arg(column).arg(used.row).arg(x).arg(y)));
          // Where the mask keeps the ground, any image bit that is set would invert bits of the
          // ground, so the image has to be black there. Under a black mask the image may have any
          // colour.
          if (isWhite(m)) {
            QVERIFY2(isBlack(image.pixel(x, y)), qPrintable(QString("image %1,%2 at %3,%4")
                                                               .arg(column).arg(used.row).arg(x).arg(y)));
          } else {
            ++covered;
          }
        }
      }
      // The lower bound refuses an empty or nearly empty sprite. The upper one asks for at least
      // one transparent pixel among the 2500.
      QVERIFY2(covered > 40 && covered < kSquare * kSquare,
               qPrintable(QString("square %1,%2 covers %3").arg(column).arg(used.row).arg(covered)));
    }
  }
}

void ArtTest::sheetSquaresSitAtPitch51() {
  // The pixel column and row between squares hold only the sheet's filler: no
  // sprite reaches into them, so cutting at (51c, 51r) takes whole sprites.
  const QImage sheet = loadPicture("playal8n.bmp");
  // The first gap pixel is the reference. The loops then follow the gaps at 50, 101, 152 and so on
  // across the whole sheet, beyond the used squares too.
  const QRgb filler = sheet.pixel(kSquare, 0);
  for (int gap = kSquare; gap < sheet.width(); gap += kPitch) {
    for (int y = 0; y < sheet.height(); ++y) QCOMPARE(sheet.pixel(gap, y), filler);
  }
  for (int gap = kSquare; gap < sheet.height(); gap += kPitch) {
    for (int x = 0; x < sheet.width(); ++x) QCOMPARE(sheet.pixel(x, gap), filler);
  }
  // A filler in black or white could pass for a mask value, and a square cut one pixel off would
  // then go unnoticed by the mask rule.
  QVERIFY(!isBlack(filler) && !isWhite(filler));
}

void ArtTest::spritesStayOffTheirEarlierNeighbours() {
  // A sprite is drawn 2 px left of and 3 px above its cell; the cells there are
  // drawn earlier, so a sprite reaching into them would lie on top of them.
  const QImage sheet = loadPicture("playal8n.bmp");
  for (const SheetRow& used : kUsedRows) {
    for (int column = 0; column < used.columns; ++column) {
      const QImage mask = square(sheet, column, used.row + 1);
      for (int y = 0; y < kSquare; ++y) {
        for (int x = 0; x < kSquare; ++x) {
          // For a cell at (37, 37) the square starts at (35, 34), so its pixel (2, 3) is the first
          // inside the cell. The two columns and three rows before it must let the ground through.
          if (x < 2 || y < 3) QVERIFY(isWhite(mask.pixel(x, y)));
        }
      }
    }
  }
}

void ArtTest::wallsCoverTheirWholeCell() {
  // Column 0 of row 5 is the wall's mask. After the shift by (2, 3) the cell's 37 x 37 pixels are
  // x 2 to 38 and y 3 to 39, and no ground may show there.
  const QImage mask = square(loadPicture("playal8n.bmp"), 0, 5);
  for (int y = 3; y < 40; ++y) {
    for (int x = 2; x < 39; ++x) QVERIFY(isBlack(mask.pixel(x, y)));
  }
}

void ArtTest::stowedCrateHidesTheGoalUnderIt() {
  // Drawn as the game draws a box on a goal (goal, then the overlay): nothing of
  // the goal's own pixels remains visible.
  const QImage sheet = loadPicture("playal8n.bmp");
  QImage ground(kSquare, kSquare, QImage::Format_RGB32);
  ground.fill(QColor(36, 40, 62));
  const QImage goalMask = square(sheet, 0, 3);
  // The inner call draws the goal and the outer one lays the overlay on it. A hole in the
  // overlay's mask would show the goal here but the bare ground in the picture below, and the two
  // would differ.
  const QImage withGoal = drawnOver(drawnOver(ground, square(sheet, 0, 2), goalMask),
                                    square(sheet, 2, 4), square(sheet, 2, 5));
  const QImage withoutGoal = drawnOver(ground, square(sheet, 2, 4), square(sheet, 2, 5));
  QCOMPARE(withGoal, withoutGoal);
}

void ArtTest::boardPiecesAndKeeperPosesDiffer() {
  const QImage sheet = loadPicture("playal8n.bmp");
  const QImage pieces[] = {square(sheet, 0, 4), square(sheet, 1, 4), square(sheet, 2, 4), square(sheet, 3, 4),
                           square(sheet, 0, 2), square(sheet, 1, 2), square(sheet, 2, 2), square(sheet, 3, 2)};
  const int count = static_cast<int>(std::size(pieces));
  // b starts behind a, so no picture meets itself and the eight pieces give 28 pairs. Only images
  // are compared, not masks.
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) QVERIFY(pieces[a] != pieces[b]);
  }
  // The four keeper poses are in row 0. Row 6 holds the same poses with closed eyes, in the same
  // column order.
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) QVERIFY(square(sheet, a, 0) != square(sheet, b, 0));
  }
  // Closed eyes show wherever the face does: facing left, down and right.
  for (int column = 1; column < 4; ++column) QVERIFY(square(sheet, column, 0) != square(sheet, column, 6));
}

void ArtTest::picturesHaveTheirSizes() {
  const QImage title = loadPicture("titel.bmp");
  // The strip is cut from the top 640 x 20 pixels, so the title must be at least that large. More
  // than half of the strip's 12800 pixels must not be black.
  QVERIFY(title.width() >= 640 && title.height() >= 20);
  // The top band is the strip of the start animation: it has a picture of its own.
  QVERIFY(countPixels(title.copy(0, 0, 640, 20), [](QRgb c) { return !isBlack(c); }) > 640 * 10);
  const QImage side = loadPicture("titel2.bmp");
  // Needed before the ratio check, which a null image would pass as 0 == 0.
  QVERIFY(!side.isNull());
  // Cross-multiplying tests the ratio 119 : 600 without rounding: 238 x 1200 passes with 142800 on
  // both sides.
  QCOMPARE(side.width() * 600, side.height() * 119);
  QCOMPARE(loadPicture("backgr8.bmp").size(), QSize(555, 555));
}

void ArtTest::soundsAreValidWaves_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<double>("shortest");
  QTest::addColumn<double>("longest");
  // The two limits are seconds and both are included.
  QTest::newRow("undo") << "undo.wav" << 0.08 << 0.12;
  QTest::newRow("done") << "done.wav" << 0.8 << 1.2;
  QTest::newRow("deadlock") << "deadlock.wav" << 0.2 << 0.4;
}

void ArtTest::soundsAreValidWaves() {
  QFETCH(QString, name);
  QFETCH(double, shortest);
  QFETCH(double, longest);
  const WavInfo wav = readWav(kFiles + name);
  // Format 1 is plain PCM. A file that readWav could not open or refused stops here too, since its
  // format is still 0.
  QCOMPARE(wav.format, quint16(1));
  QCOMPARE(wav.channels, quint16(1));
  QCOMPARE(wav.bits, quint16(16));
  QVERIFY(wav.rate == 22050 || wav.rate == 44100);
  // One channel of 16 bits makes 2 bytes per frame, so a rate of 22050 needs a byte rate of 44100.
  QCOMPARE(wav.blockAlign, quint16(2));
  QCOMPARE(wav.byteRate, wav.rate * 2);
  // Fails when the header's data length and the bytes really present differ, for example with an
  // extra chunk after the samples.
  QCOMPARE(static_cast<qsizetype>(wav.dataBytes), wav.samples.size() * 2);
  // The rate was checked above, so this cannot divide by zero. 2205 samples at 22050 last 0.1 s.
  const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
  QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
  // Audible, not clipped, and starting and ending in silence so that it does not click.
  int peak = 0;
  // Widening to int lets -32768 become 32768, which the upper limit below then refuses as clipped.
  for (qint16 s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  QVERIFY(peak > 8000 && peak < 32767);
  // first() and last() need at least one sample. The length check guarantees it, as the shortest
  // time allowed is above zero.
  QVERIFY(std::abs(wav.samples.first()) < 200);
  QVERIFY(std::abs(wav.samples.last()) < 200);
}

void ArtTest::generationIsDeterministic() {
  kratovan::test::TempWorkDir dir;
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Lets the program draw its pictures on a machine without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  program.start(KRATOVAN_ASSETS_PROGRAM, {QString::fromStdString(dir.path().string())});
  // Gives false if the program did not start or runs longer than 60 s. The exit code means
  // something only after this.
  QVERIFY(program.waitForFinished(60000));
  QCOMPARE(program.exitCode(), 0);
  const QStringList files = {"files/titel.bmp", "files/titel2.bmp", "files/backgr8.bmp",
                             "files/playal8n.bmp", "files/undo.wav", "files/done.wav", "files/deadlock.wav",
                             "icons/hicolor/16x16/apps/kratovan.png",
                             "icons/hicolor/256x256/apps/kratovan.png"};
  // Whole files are compared, so a time stamp or an unseeded random number in one of them would
  // show up here.
  for (const QString& name : files) {
    QFile fresh(QString::fromStdString(dir.path().string()) + "/" + name);
    QFile built(QStringLiteral(KRATOVAN_GAMEDIR "/") + name);
    QVERIFY2(fresh.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly), qPrintable(name));
    QVERIFY2(fresh.readAll() == built.readAll(), qPrintable(name));
  }
}

void ArtTest::wordButtonPictures_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QColor>("highlight");
  QTest::addColumn<QColor>("pressed");
  QTest::addColumn<QColor>("released");
  // MOVIE and HELP are the rows whose hover colour differs from the pressed one, so they would
  // reveal the two being mixed up.
  const QColor yellow(214, 214, 0), green(0, 206, 99), red(255, 107, 107), pale(121, 185, 255);
  QTest::newRow("start") << "START" << QSize(79, 18) << yellow << yellow << yellow;
  QTest::newRow("undo") << "UNDO" << QSize(69, 18) << green << green << green;
  QTest::newRow("movie") << "MOVIE" << QSize(77, 18) << red << pale << pale;
  QTest::newRow("levels") << "LEVELS" << QSize(90, 18) << green << green << green;
  QTest::newRow("help") << "HELP" << QSize(60, 18) << yellow << red << red;
  QTest::newRow("exit") << "EXIT" << QSize(51, 18) << red << red << red;
}

void ArtTest::wordButtonPictures() {
  QFETCH(QString, word);
  QFETCH(QSize, size);
  QFETCH(QColor, highlight);
  QFETCH(QColor, pressed);
  QFETCH(QColor, released);
  const kratovan::WordButtonPictures pictures =
      kratovan::wordButtonPictures(word, size, highlight, pressed, released);
  // Equal sizes allow the loop below to read all four pictures at the same coordinates.
  for (const QImage* picture : {&pictures.normal, &pictures.over, &pictures.down, &pictures.up}) {
    QCOMPARE(picture->size(), size);
  }
  // Comparing whole sets rules out blended edge colours too. The pressed picture has no shadow
  // colour.
  QCOMPARE(coloursOf(pictures.normal), (QSet<QRgb>{kNavy.rgb(), kAzure.rgb(), kShadow.rgb()}));
  QCOMPARE(coloursOf(pictures.down), (QSet<QRgb>{kNavy.rgb(), pressed.rgb()}));
  const int letters = countPixels(pictures.normal, [](QRgb c) { return c == kAzure.rgb(); });
  // Without this a picture with almost no letters could satisfy the pixel comparisons below.
  QVERIFY(letters > 100);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      // The normal picture serves as the stencil. Comparing two truth values catches missing
      // pixels as well as extra ones.
      const bool letter = pictures.normal.pixel(x, y) == kAzure.rgb();
      // Hover and release pictures: the same letters and shadow, recoloured.
      QCOMPARE(pictures.over.pixel(x, y) == highlight.rgb(), letter);
      QCOMPARE(pictures.up.pixel(x, y) == released.rgb(), letter);
      QCOMPARE(pictures.over.pixel(x, y) == kShadow.rgb(), pictures.normal.pixel(x, y) == kShadow.rgb());
      // Pressed: the letters 2 px right and down, none of them cut off.
      if (x + 2 < size.width() && y + 2 < size.height()) {
        // A letter pixel at (10, 5) has to appear at (12, 7). Pixels in the last two columns or
        // rows would move out of the picture, so no letter may touch them.
        QCOMPARE(pictures.down.pixel(x + 2, y + 2) == pressed.rgb(), letter);
      } else {
        QVERIFY(!letter);
      }
    }
  }
}

void ArtTest::panelTitlesAreMulticoloured() {
  for (const auto& [word, size] : {std::pair{QString("GAME"), QSize(94, 25)},
                                   std::pair{QString("MOVIE"), QSize(101, 23)}}) {
    const QImage title = kratovan::panelTitlePicture(word, size);
    QCOMPARE(title.size(), size);
    QCOMPARE(title.pixel(0, 0), kNavy.rgb());
    // One hue per letter.
    QSet<int> hues;
    for (QRgb c : coloursOf(title)) {
      const QColor colour(c);
      // Dull and dark colours such as the navy ground, whose value is 64, are left out. Dividing
      // by 20 puts nearby shades together: hues 45 and 55 both give 2, while 65 gives 3.
      if (colour.saturation() > 100 && colour.value() > 150) hues.insert(colour.hue() / 20);
    }
    // Asks for at least as many hue groups as letters, so GAME needs four.
    QVERIFY2(hues.size() >= word.size(), qPrintable(word));
  }
}

void ArtTest::speedGlyphs_data() {
  QTest::addColumn<SpeedSymbol>("symbol");
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<int>("leaning");  // -1 points left, +1 right, 0 neither
  QTest::newRow("stop") << SpeedSymbol::Stop << QColor(255, 3, 3) << 0;
  QTest::newRow("play") << SpeedSymbol::Play << QColor(3, 155, 3) << 1;
  QTest::newRow("back to start") << SpeedSymbol::BackToStart << QColor(204, 255, 51) << -1;
  QTest::newRow("back") << SpeedSymbol::Back << QColor(51, 51, 255) << -1;
  QTest::newRow("forward") << SpeedSymbol::Forward << QColor(51, 51, 255) << 1;
  QTest::newRow("ten back") << SpeedSymbol::TenBack << QColor(51, 153, 204) << -1;
  QTest::newRow("ten forward") << SpeedSymbol::TenForward << QColor(51, 153, 204) << 1;
}

void ArtTest::speedGlyphs() {
  QFETCH(SpeedSymbol, symbol);
  QFETCH(QColor, colour);
  QFETCH(int, leaning);
  // A small square, a square with an odd side and a wide shape, since shape and checkerboard both
  // depend on the size.
  for (const QSize size : {QSize(16, 16), QSize(27, 27), QSize(40, 20)}) {
    const QImage glyph = kratovan::speedButtonGlyph(symbol, size);
    // The glyph is two pictures side by side, the enabled one on the left and the disabled one on
    // the right.
    QCOMPARE(glyph.size(), QSize(size.width() * 2, size.height()));
    const QImage normal = glyph.copy(0, 0, size.width(), size.height());
    const QImage disabled = glyph.copy(size.width(), 0, size.width(), size.height());
    QCOMPARE(coloursOf(normal), (QSet<QRgb>{QColor(Qt::black).rgb(), colour.rgb()}));
    // The symbol's centre of mass against the middle of its extent shows which
    // way it points: a triangle's flat side carries more of it than its tip.
    int shown = 0, count = 0, first = size.width(), last = -1;
    double sumX = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const bool on = normal.pixel(x, y) == colour.rgb();
        if (on) {
          ++count;
          sumX += x;
          first = std::min(first, x);
          last = std::max(last, x);
        }
        // The disabled copy: the symbol's pixels on a checkerboard only.
        const bool dithered = disabled.pixel(x, y) == colour.rgb();
        QVERIFY(dithered ? on : (disabled.pixel(x, y) & 0xFFFFFFu) == 0);
        // x and y count from the corner of the disabled half, not of the whole glyph. At width 27
        // its pixel (0, 0) is column 27 of the glyph and must still be lit if the symbol covers
        // it.
        QCOMPARE(dithered, on && (x + y) % 2 == 0);
        shown += dithered ? 1 : 0;
      }
    }
    // Also protects the division by count below.
    QVERIFY(shown > 0 && count > 0);
    // Columns 0, 1 and 2 with 5, 3 and 1 lit pixels have their mean at 5 / 9 = 0.56 and their
    // middle at 1. The offset is -0.44 / 3 = -0.15, so the shape points right.
    const double offset = (sumX / count - (first + last) / 2.0) / (last - first + 1);
    // The sign is reversed because the mass lies at the flat side. Offsets of up to 1.5 percent of
    // the width count as no direction, which leaves room for pixel rounding.
    const int lean = offset < -0.015 ? 1 : offset > 0.015 ? -1 : 0;
    QVERIFY2(lean == leaning, qPrintable(QString("offset %1 at %2x%3").arg(offset)
                                             .arg(size.width()).arg(size.height())));
  }
}

// Supplies a main() that creates the Qt application object and runs the slots. The .moc is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ArtTest)
#include "art_test.moc"
