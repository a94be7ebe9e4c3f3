#pragma once

#include <string>
#include <string_view>

// What a file is, by its name: the one rule behind every way a file comes in
// (the Open dialogs, the command line, a later copy, the desktop) and behind
// the names saves write.
enum class DocumentKind {
    // The name ends in "cwc", in lower case, with or without a dot before it:
    // the test the reading Open dialog has always made.
    Reading,
    // The name ends in ".cwt", in any case.
    Team,
    // The name ends in ".pdf", in any case; written, never opened.
    Pdf,
    Other,
};

DocumentKind documentKindOf(std::string_view path);

// The path a save of that kind writes for the chosen one: the chosen path
// when documentKindOf already gives the kind (for a reading, when it ends in
// ".cwc"), else the path with ".cwc", ".cwt" or ".pdf" added, so that every
// saved file opens again. Other leaves the path as it is.
std::string savedPath(std::string_view chosen, DocumentKind kind);
