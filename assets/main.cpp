// kratovan_assets GAMEDIR [--preview FOLDER]: draws the game's artwork and
// sounds into GAMEDIR/files, its icon into GAMEDIR/icons and its skins into
// GAMEDIR/skins; with --preview also
// writes PNG previews of the artwork. The same input gives the same bytes.
#include <QGuiApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

#include "background.h"
#include "bmp_file.h"
#include "icon.h"
#include "preview.h"
#include "side_picture.h"
#include "skins.h"
#include "sounds.h"
#include "sprites.h"
#include "title.h"
#include "wav_file.h"

namespace {

using namespace kratovan::art;

bool writeAll(const QString& gameDir) {
  const QString files = gameDir + "/files/";
  QDir().mkpath(files);
  return writeBmp(titlePicture(), files + "titel.bmp") &&
         writeBmp(titlePicture(TitleLanguage::German), files + "titel-de.bmp") &&
         writeBmp(sidePicture(), files + "titel2.bmp") &&
         writeBmp(boardBackground(), files + "backgr8.bmp") &&
         writeBmp(spriteSheet(), files + "playal8n.bmp") &&
         writeWav(undoSound(), kSampleRate, files + "undo.wav") &&
         writeWav(doneSound(), kSampleRate, files + "done.wav") &&
         writeWav(deadlockSound(), kSampleRate, files + "deadlock.wav") &&
         writeIcons(gameDir + "/icons") && writeSkins(gameDir + "/skins");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--preview")) {
    std::fprintf(stderr, "usage: kratovan_assets GAMEDIR [--preview FOLDER]\n");
    return 2;
  }
  if (!writeAll(args[1])) {
    std::fprintf(stderr, "kratovan_assets: cannot write into %s\n", qPrintable(args[1]));
    return 1;
  }
  if (args.size() == 4 && !writePreviews(args[3])) {
    std::fprintf(stderr, "kratovan_assets: cannot write previews into %s\n", qPrintable(args[3]));
    return 1;
  }
  return 0;
}
