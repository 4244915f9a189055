// The benchmark program's one QApplication, on the offscreen platform, made by
// the first benchmark that needs it: a process may hold only one.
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
