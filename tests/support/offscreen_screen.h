// Test helper: gives Qt's offscreen platform one screen of a chosen size, so that
// the window lays itself out for such a monitor. Must run before the application
// is created (in a Qt Test's initMain, or first in main); the configuration file
// is written into folder, which must outlive the application's start.
#pragma once

#include <QFile>
#include <QSize>
#include <QString>

namespace kratovan::test {

inline bool useOffscreenScreen(QSize size, const QString& folder) {
  const QString path = folder + "/screen.json";
  QFile config(path);
  if (!config.open(QIODevice::WriteOnly)) return false;
  config.write(QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
  config.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  return true;
}

}  // namespace kratovan::test
