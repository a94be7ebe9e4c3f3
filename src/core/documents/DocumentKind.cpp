/*
 * Classifies a path by its ending and derives the path a save of each kind writes. ".cwt" is
 * tested before the reading rule, so a name that matches both counts as a team. Reading names are
 * decided by ReadingFileFormat.
 */
#include "core/documents/DocumentKind.h"

#include "core/report/ReadingFileFormat.h"

#include <algorithm>

namespace {

// Only the last ending.size() bytes are compared, so "x.CwT" matches ".cwt" but "cwt" is too short
// and gives false.
bool endsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    // ASCII only: the endings are, and no byte of a longer UTF-8 character
    // folds to an ASCII letter.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [&lower](char a, char b) { return lower(a) == lower(b); });
}

} // namespace

DocumentKind documentKindOf(std::string_view path)
{
    if (endsWithIgnoringCase(path, ".cwt"))
        return DocumentKind::Team;
    if (ReadingFileFormat::hasReadingExtension(path))
        return DocumentKind::Reading;
    if (endsWithIgnoringCase(path, ".pdf"))
        return DocumentKind::Pdf;
    return DocumentKind::Other;
}

std::string savedPath(std::string_view chosen, DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Reading:
        return ReadingFileFormat::savedPath(chosen);
    case DocumentKind::Team:
        // "team" becomes "team.cwt", while "a.CWT" is kept as it is because the test ignores case.
        return documentKindOf(chosen) == kind ? std::string(chosen) : std::string(chosen) + ".cwt";
    case DocumentKind::Pdf:
        return documentKindOf(chosen) == kind ? std::string(chosen) : std::string(chosen) + ".pdf";
    // Other falls through to return the chosen path unchanged.
    case DocumentKind::Other:
        break;
    }
    return std::string(chosen);
}
