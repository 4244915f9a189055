// Test helper: runs kratovan-tool (its path given, KRATOVAN_TOOL in the window
// tests) with the working directory as the player's home, so that it reads
// the records the game under test wrote there.
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kratovan::test {

struct ToolRun {
  bool finished = false;  // within ten seconds
  int exitCode = -1;
  QString output;  // standard output, UTF-8
};

inline ToolRun runTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("KRATOVAN_HOME", QDir::currentPath());
  process.setProcessEnvironment(environment);
  process.start(tool, arguments);
  ToolRun run;
  run.finished = process.waitForFinished(10000);
  run.exitCode = process.exitCode();
  run.output = QString::fromUtf8(process.readAllStandardOutput());
  return run;
}

}  // namespace kratovan::test
