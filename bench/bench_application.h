// The one QApplication of the benchmark program, on the offscreen platform,
// made by the first benchmark that needs widgets.
#pragma once

#include <QApplication>

namespace kratovan::bench {

inline QApplication& application() {
  static int argc = 1;
  static char name[] = "kratovan_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

}  // namespace kratovan::bench
