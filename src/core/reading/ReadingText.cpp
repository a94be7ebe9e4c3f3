/*
 * Checks a writer's prose file line by line and turns it into C++ source. parse hands the text to
 * a Parser, which splits it into lines and groups them into entries under headers. It collects
 * each entry's parts and gist and records every problem with its line rather than stopping at the
 * first. Entries are kept in a map by table position, so they come out in table order whatever
 * order the file uses. cppSource then writes CareerParagraphs or PairParagraphs from those
 * entries, and describe formats a problem the way build logs expect.
 */
#include "core/reading/ReadingText.h"

#include "core/reading/ReadingTables.h"

#include <algorithm>
#include <map>
#include <optional>

namespace ReadingText {

namespace {

using ReadingTables::SignCount;
using ReadingTables::SignNames;

constexpr std::string_view GistLabel = "Gist:";

// Uses the same exact, case-sensitive match as ReadingTables::findSign, so "aries" or " Aries"
// inside the brackets is not a sign.
std::optional<int> signIndex(std::string_view name)
{
    for (int s = 0; s < SignCount; ++s) {
        if (SignNames[s] == name)
            return s;
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    // Only spaces are trimmed; tabs never reach this point because unprintable reports them first.
    // A line made only of spaces gives the empty view, which readLine treats as a blank line.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string headerOf(const Entry& entry, Kind kind)
{
    // Rebuilds the header in its canonical form from the indices, so messages show [Aries-Taurus]
    // even when the file wrote [Taurus-Aries].
    std::string header = "[" + std::string(SignNames[entry.first]);
    if (kind == Kind::Pairs)
        header += "-" + std::string(SignNames[entry.second]);
    return header + "]";
}

// The first character a writer's editor may have slipped in that the windows
// cannot show, or nullopt.
std::optional<std::string> unprintable(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The cast to unsigned char makes bytes 128 to 255 compare as such rather than as negative
        // values.
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 32 && c <= 126)
            continue;
        constexpr std::string_view hexDigits = "0123456789ABCDEF";
        // The byte is shown as two hex digits: byte 200 gives c >> 4 = 12 and c & 0xF = 8, so the
        // code is "0xC8".
        const std::string code = std::string("0x") + hexDigits[c >> 4] + hexDigits[c & 0xF];
        const std::string what = c == '\t' ? std::string("a tab")
            : c >= 128                     ? "non-ASCII byte " + code
                                           : "control character " + code;
        // Columns count bytes from 1, so a character of several bytes is reported at its first
        // byte.
        return what + " at column " + std::to_string(i + 1) + "; the text must be printable ASCII"
            + (c >= 128 ? " (straight quotes, \"...\" for an ellipsis, \"-\" for a dash)" : "");
    }
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(Kind kind)
        : m_kind(kind)
    {
    }

    Parsed run(std::string_view content)
    {
        // number counts every line, including comment lines and lines with problems, so each
        // problem points at the file's own line number.
        int number = 0;
        std::size_t start = 0;
        while (start < content.size()) {
            // Lines are split on LF only and one trailing CR is stripped, so LF and CR LF files
            // read the same. A final line without an LF is still read, and a file ending in LF
            // adds no empty line.
            std::size_t end = content.find('\n', start);
            if (end == std::string_view::npos)
                end = content.size();
            std::string_view line = content.substr(start, end - start);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            readLine(line, ++number);
            start = end + 1;
        }
        // The last entry has no following header to close it, so it is finished here; only then
        // can reportMissing see every entry.
        finishEntry();
        reportMissing(number);

        Parsed parsed;
        parsed.problems = std::move(m_problems);
        // An entry that had a problem of its own, such as no text, is still in the map and comes
        // out here, which is why entries are complete only when problems is empty.
        for (auto& [key, entry] : m_entries)
            parsed.entries.push_back(std::move(entry.entry));
        return parsed;
    }

private:
    struct Pending {
        Entry entry;
        // The header's line number, used in duplicate and end-of-entry messages.
        int line = 0;
        int gistLine = 0; // 0 until a gist line is read
    };

    void problem(int line, std::string message) { m_problems.push_back({line, std::move(message)}); }

    void readLine(std::string_view line, int number)
    {
        // A line with an unprintable byte is reported and otherwise ignored entirely, so it
        // neither ends a part nor adds text.
        if (const auto bad = unprintable(line)) {
            problem(number, *bad);
            return;
        }
        const std::string_view text = trimmed(line);
        // A comment line is skipped before the blank-line check, so it does not split a part.
        if (text.starts_with('#'))
            return;
        // A blank line only marks where the part may end. The split happens when the next text
        // line arrives, so blank lines before the next header or at the end of the file change
        // nothing.
        if (text.empty()) {
            endPart(number);
            return;
        }
        // Any line starting with '[' closes the previous entry, even when the new header turns out
        // to be wrong.
        if (text.starts_with('[')) {
            finishEntry();
            startEntry(text, number);
            return;
        }
        // m_inEntry becomes true at the first header or stray line and is never reset, so this
        // report can come only once, from text before the first header.
        if (!m_inEntry) {
            problem(number,
                    "text outside an entry; start each paragraph with a header such as "
                        + std::string(m_kind == Kind::Pairs ? "[Aries-Taurus]" : "[Aries]"));
            m_inEntry = true; // one report for the whole stray paragraph
            m_current.reset();
            return;
        }
        // Lines under a header that failed its checks are dropped without further reports; the
        // header's own problem already covers them.
        if (!m_current)
            return;
        // The label is case-sensitive and must start the trimmed line, so "gist:" is read as
        // paragraph text.
        if (text.starts_with(GistLabel)) {
            readGist(text.substr(GistLabel.size()), number);
            return;
        }
        // A blank line came after some text, so the text so far becomes a finished part. For pairs
        // the part is still pushed after the report, so the entry keeps its text.
        if (m_blankAt && !m_part.empty()) {
            // Only careers have parts; a pair paragraph is one line.
            if (m_kind == Kind::Pairs)
                problem(m_blankAt,
                        headerOf(m_current->entry, m_kind) + " is one paragraph; remove the blank line that splits it");
            m_current->entry.parts.push_back(std::move(m_part));
            m_part.clear();
        }
        m_blankAt = 0;
        // Wrapped lines are joined with a single space: "a" followed by "b" gives "a b".
        if (!m_part.empty())
            m_part += ' ';
        m_part += text;
    }

    void readGist(std::string_view gist, int number)
    {
        if (m_kind == Kind::Careers) {
            problem(number, "a gist belongs to a pair; career entries have none");
            return;
        }
        const std::string header = headerOf(m_current->entry, m_kind);
        // Only the first gist is kept; a second one is reported against the first one's line and
        // then ignored.
        if (m_current->gistLine) {
            problem(number, header + " has a second gist; the first is at line " + std::to_string(m_current->gistLine));
            return;
        }
        // gistLine is set before the position check, so a misplaced gist still counts and
        // finishEntry does not also report the gist as missing.
        m_current->gistLine = number;
        if (!m_part.empty() || !m_current->entry.parts.empty()) {
            problem(number, "the gist of " + header + " goes right under its header, before the paragraph");
            return;
        }
        gist = trimmed(gist);
        if (gist.empty())
            problem(number, "the gist of " + header + " is empty");
        else if (gist.size() > ReadingTables::PairGistMaxLength)
            problem(number,
                    "the gist of " + header + " is " + std::to_string(gist.size()) + " characters; at most "
                        + std::to_string(ReadingTables::PairGistMaxLength) + " fit the pair grid");
        // An empty or overlong gist is still stored, and the reported problem is what marks the
        // parse as incomplete. Assigning to the std::string copies the text, so the entry does not
        // depend on content once the parse is over.
        m_current->entry.gist = gist;
    }

    void endPart(int number)
    {
        // Only the first blank line after text is recorded, so the pair report points at the first
        // of several blank lines.
        if (!m_part.empty() && !m_blankAt)
            m_blankAt = number;
    }

    void startEntry(std::string_view header, int number)
    {
        // The previous entry's state is cleared first, so a bad header leaves m_current empty and
        // the lines under it are skipped.
        m_inEntry = true;
        m_current.reset();
        m_part.clear();
        m_blankAt = 0;
        const std::string expected =
            m_kind == Kind::Pairs ? "[Sign-Sign], such as [Aries-Taurus]" : "[Sign], such as [Aries]";
        // The trimmed line must end in ']', so "[Aries] text" is reported. Together with the
        // leading '[', this guarantees at least two characters for the substr below.
        if (!header.ends_with(']')) {
            problem(number, "a header is a line of its own in the form " + expected);
            return;
        }
        // Strips the brackets. For careers, "[]" gives an empty name, which is reported as an
        // unknown sign.
        const std::string_view inside = header.substr(1, header.size() - 2);
        Entry entry;
        if (m_kind == Kind::Pairs) {
            // The first dash splits the names, so "[Aries-Taurus-Leo]" leaves "Taurus-Leo" as the
            // second name, which is reported as unknown.
            const std::size_t dash = inside.find('-');
            if (dash == std::string_view::npos) {
                problem(number, "a pair header names two signs: " + expected);
                return;
            }
            const std::string_view a = inside.substr(0, dash);
            const std::string_view b = inside.substr(dash + 1);
            const auto i = signIndex(a);
            const auto j = signIndex(b);
            if (!i || !j) {
                problem(number,
                        "unknown sign \"" + std::string(!i ? a : b)
                            + "\"; signs are spelled as in Aries, Taurus, ... Pisces");
                return;
            }
            // Ordering the indices makes both orders one entry: [Taurus-Aries] is stored as first
            // 0, second 1, and a later [Aries-Taurus] is reported as a duplicate.
            entry.first = std::min(*i, *j);
            entry.second = std::max(*i, *j);
        } else {
            const auto i = signIndex(inside);
            if (!i) {
                problem(number,
                        "unknown sign \"" + std::string(inside)
                            + "\"; signs are spelled as in Aries, Taurus, ... Pisces");
                return;
            }
            entry.first = entry.second = *i;
        }
        // The key layout matches ReadingTables: Aries-Taurus is 12 * 0 + 1 = 1, and a career sign
        // s is 12 * s + s = 13 * s.
        const int key = SignCount * entry.first + entry.second;
        // A duplicate header is reported and leaves m_current empty, so its text is skipped and
        // the first entry wins.
        if (const auto seen = m_entries.find(key); seen != m_entries.end()) {
            problem(number,
                    headerOf(entry, m_kind) + " appears twice; the first is at line "
                        + std::to_string(seen->second.line));
            return;
        }
        m_current = Pending{std::move(entry), number};
    }

    void finishEntry()
    {
        if (!m_current)
            return;
        // Text not yet followed by a blank line becomes the entry's last part.
        if (!m_part.empty())
            m_current->entry.parts.push_back(std::move(m_part));
        m_part.clear();
        m_blankAt = 0;
        // The entry is stored even with no text or no gist, so a later duplicate of it is still
        // reported.
        if (m_current->entry.parts.empty())
            problem(m_current->line, headerOf(m_current->entry, m_kind) + " has no text");
        if (m_kind == Kind::Pairs && !m_current->gistLine)
            problem(m_current->line,
                    headerOf(m_current->entry, m_kind) + " has no gist; add a line \"" + std::string(GistLabel)
                        + " ...\" under its header");
        const int key = SignCount * m_current->entry.first + m_current->entry.second;
        m_entries.emplace(key, std::move(*m_current));
        m_current.reset();
    }

    void reportMissing(int lastLine)
    {
        for (int i = 0; i < SignCount; ++i) {
            for (int j = i; j < SignCount; ++j) {
                // For careers only the diagonal i == j is required, 12 entries. For pairs every i
                // <= j is required, 12 * 13 / 2 = 78 entries, matching DistinctPairCount.
                if (m_kind == Kind::Careers && j != i)
                    continue;
                if (!m_entries.contains(SignCount * i + j))
                    problem(lastLine, "no entry for " + headerOf(Entry{i, j, {}, {}}, m_kind));
            }
        }
    }

    Kind m_kind;
    std::map<int, Pending> m_entries; // by table position, so they come out in table order
    std::optional<Pending> m_current; // nullopt inside an entry whose header was wrong
    // Becomes true at the first header or stray text line and is never reset.
    bool m_inEntry = false;
    // The part being built from wrapped lines, not yet pushed to the entry.
    std::string m_part;
    int m_blankAt = 0; // the blank line after the text so far, if any
    std::vector<Problem> m_problems;
};

std::string literal(std::string_view text)
{
    std::string out = "\"";
    // Only CR, LF, the quote and the backslash are escaped; a parse without problems has already
    // limited every other byte to printable ASCII.
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += {'\\', c};
        else
            out += c;
    }
    return out + "\"";
}

} // namespace

Parsed parse(std::string_view content, Kind kind)
{
    return Parser(kind).run(content);
}

std::string describe(const Problem& problem, std::string_view fileName)
{
    return std::string(fileName) + ":" + std::to_string(problem.line) + ": error: " + problem.message;
}

std::string cppSource(const Parsed& parsed, Kind kind, std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    std::string out = "// Generated at build time from reading/text/" + std::string(name)
        + "; edit that file, not this one.\n#include \"core/reading/ReadingTables.h\"\n\nnamespace ReadingTables {\n\n";
    if (kind == Kind::Careers) {
        out += "const std::array<std::string_view, SignCount> CareerParagraphs{\n";
        for (const Entry& entry : parsed.entries) {
            // Entries come in table order, so the i-th initializer holds the i-th sign's
            // paragraph.
            out += "    // " + std::string(SignNames[entry.first]) + "\n";
            for (std::size_t p = 0; p < entry.parts.size(); ++p) {
                // Parts become adjacent string literals that the compiler joins. Every part but
                // the last ends in CR LF, so two parts give "first\r\n" on one line and "second",
                // on the next.
                const bool last = p + 1 == entry.parts.size();
                out += "    " + literal(entry.parts[p] + (last ? "" : "\r\n")) + (last ? ",\n" : "\n");
            }
        }
        out += "};\n";
    } else {
        out += "const std::array<PairParagraph, DistinctPairCount> PairParagraphs{{\n";
        for (const Entry& entry : parsed.entries) {
            // Pairs keep only their first part; an entry with no text writes an empty literal.
            out += "    {" + literal(SignNames[entry.first]) + ", " + literal(SignNames[entry.second]) + ",\n     "
                + literal(entry.parts.empty() ? std::string() : entry.parts.front()) + ",\n     " + literal(entry.gist)
                + "},\n";
        }
        out += "}};\n";
    }
    return out + "\n} // namespace ReadingTables\n";
}

} // namespace ReadingText
