// Runs the controls' Qt Test classes in one application; fails if any fails.
#include <QApplication>

#include "suites.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  failures += kratovan::test::runCoolButtonTests(argc, argv);
  failures += kratovan::test::runImageButtonTests(argc, argv);
  failures += kratovan::test::runSpeedButtonTests(argc, argv);
  return failures;
}
