#pragma once

#include <string>
#include <string_view>
#include <vector>

// The reading's prose is kept in plain text files that a writer edits without
// reading C++ (reading/text/*.txt). At build time each file is checked and
// turned into a C++ source, so the program itself reads no file.
//
// A file is a list of entries. Each entry starts with a header line naming a
// sign ("[Aries]") or a pair of signs ("[Aries-Taurus]", either order), followed
// by its paragraph. Lines of a paragraph are wrapped freely and joined with one
// space; a blank line starts the next part. Lines starting with "#" are comments.
// A pair's header is followed by its gist, one line before the paragraph:
// "Gist: Two starters, nobody costing the job" (see PairGistMaxLength).
namespace ReadingText {

enum class Kind {
    Careers, // one entry per sign, one or more parts
    Pairs, // one entry per unordered pair of signs, a single part
};

struct Entry {
    int first = 0; // SignIndex
    int second = 0; // SignIndex, not below first; equal to it for careers
    std::vector<std::string> parts;
    std::string gist; // pairs only
};

struct Problem {
    int line = 0; // 1-based; the last line for what is missing at the end
    std::string message;
};

struct Parsed {
    std::vector<Entry> entries; // in table order, complete only without problems
    std::vector<Problem> problems;
};

Parsed parse(std::string_view content, Kind kind);

// "file:line: error: message", the form editors and build logs link to the line.
std::string describe(const Problem& problem, std::string_view fileName);

// The C++ source defining CareerParagraphs or PairParagraphs (with their
// gists) from a parse without problems.
std::string cppSource(const Parsed& parsed, Kind kind, std::string_view fileName);

} // namespace ReadingText
