#include "platform/Log.h"

Q_LOGGING_CATEGORY(lcStartup, "corvalen.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "corvalen.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLinks, "corvalen.links", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrint, "corvalen.print", QtInfoMsg)
