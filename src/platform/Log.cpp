#include "platform/Log.h"

// QtWarningMsg: warnings and above are on unless a rule turns them off; info
// and debug lines are off unless a rule turns them on.
Q_LOGGING_CATEGORY(lcStartup, "corvalen.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "corvalen.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLinks, "corvalen.links", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPrint, "corvalen.print", QtWarningMsg)
