#pragma once

#include "platform/RegularFile.h"

#include <QString>

// What the user is told about a file that could not be read, naming it: a
// file from outside may come from anywhere, and the message is the only sign
// of which one was meant.
namespace FileMessages {

// "There is no file "/home/ann/gone.cwc"." or "The file "..." could not be
// read." for a status other than Read.
QString notRead(const QString& path, platform::RegularFile::Status status);

} // namespace FileMessages
