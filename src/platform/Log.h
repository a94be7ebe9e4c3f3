#pragma once

#include <QLoggingCategory>

// Where failures leave a trace for whoever runs the program from a terminal
// (QT_LOGGING_RULES="corvalen.*=true" shows them all). The user still sees
// only the program's own messages.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcLinks)
Q_DECLARE_LOGGING_CATEGORY(lcPrint)
