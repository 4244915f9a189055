// The core's messages in the window's language. The core has no Qt and writes
// its messages (errors, notices, the solver's reports) in English; the window
// matches each against the table of the core's message templates ("Resumed at
// move %1") and shows the template's translation (context "kratovan::core")
// with the parts filled in, the parts themselves translated the same way. A
// message that matches no template, or whose template has no translation,
// shows as the core wrote it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace kratovan {

// message (UTF-8, as the core wrote it) in the language of the installed
// translators.
QString translatedCoreMessage(const std::string& message);

// Every template of the table, as the core writes it (the tests check each has
// a translation).
QStringList coreMessageTemplates();

}  // namespace kratovan
