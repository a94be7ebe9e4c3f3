#pragma once

#include <QLoggingCategory>

// Where failures leave a trace for whoever runs the program from a terminal.
// Warnings show by default; informational lines ("opening the team ...") only
// when QT_LOGGING_RULES turns them on ("corvalen.*.info=true", or
// "corvalen.*=true" for all). The user still sees only the program's own
// messages.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcLinks)
Q_DECLARE_LOGGING_CATEGORY(lcPrint)
