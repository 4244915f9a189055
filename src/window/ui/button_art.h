// Button art: the pictures of the window's design drawn by code — the word
// buttons (block capitals on panel navy in their colours), the two multicoloured
// panel titles and the speed buttons' glyphs. Pure functions of their arguments.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace kratovan {

// The four pictures of one word button.
struct WordButtonPictures {
  QImage normal;   // azure letters with a darker shadow
  QImage over;     // letters in the highlight colour
  QImage down;     // letters in the pressed colour, no shadow, 2 px right and down
  QImage up;       // the picture after a release
};

// highlight: hover colour; pressed: colour of the pressed picture; released: the
// letters' colour after a release (the hover colour for most buttons).
WordButtonPictures wordButtonPictures(const QString& word, QSize size, const QColor& highlight,
                                      const QColor& pressed, const QColor& released);

// The width of a word button for word whose design is designSize: the design's
// width, or wider when the word (a translation) would otherwise be drawn smaller
// than the letters the design's height allows.
int wordButtonWidth(const QString& word, QSize designSize);

// "GAME" or "MOVIE" in multicoloured letters, for the panel titles.
QImage panelTitlePicture(const QString& word, QSize size);

enum class SpeedSymbol { Stop, Play, BackToStart, Back, Forward, TenBack, TenForward };
// Two images of imageSize side by side on black: the symbol, and a checkered copy
// for the disabled state.
QImage speedButtonGlyph(SpeedSymbol symbol, QSize imageSize);

}  // namespace kratovan
