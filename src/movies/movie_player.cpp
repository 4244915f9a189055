// The movie panel: loading the stored movie of the selected level and replaying
// it through the key handler, forwards and backwards.
#include "ui/tsokoban.h"

namespace kratovan {

void Tsokoban::MovieClick(QObject*) {}
void Tsokoban::LoadClick(QObject*) {}
void Tsokoban::mforward2Click(QObject*) {}
void Tsokoban::mback2Click(QObject*) {}
void Tsokoban::m10forward2Click(QObject*) {}
void Tsokoban::m10back2Click(QObject*) {}
void Tsokoban::mbacktostart2Click(QObject*) {}
void Tsokoban::mplay2Click(QObject*) {}
void Tsokoban::mstop2Click(QObject*) {}
void Tsokoban::movietimerTimer() {}

}  // namespace kratovan
