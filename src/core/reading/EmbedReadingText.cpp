// Build-time tool: checks one prose file of reading/text/ and writes it out as
// a C++ source. Any problem fails the build with the file and line.
//   corvalen_embed_text careers|pairs <input.txt> <output.cpp>
#include "core/reading/ReadingText.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Reads the whole file byte for byte; binary mode keeps CR LF exactly as written. It fails only
// when the file cannot be opened or a read sets badbit, so an empty file succeeds with empty
// content.
bool readFile(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv)
{
    // Any argument count other than four leaves mode empty, which leads to the usage message and
    // exit code 2. File problems and text problems exit with 1.
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "careers" && mode != "pairs") {
        std::cerr << "usage: corvalen_embed_text careers|pairs <input.txt> <output.cpp>\n";
        return 2;
    }
    const ReadingText::Kind kind = mode == "pairs" ? ReadingText::Kind::Pairs : ReadingText::Kind::Careers;
    const std::string input = argv[2];
    const std::string output = argv[3];

    std::string content;
    if (!readFile(input, content)) {
        std::cerr << input << ": error: cannot read the file\n";
        return 1;
    }
    const ReadingText::Parsed parsed = ReadingText::parse(content, kind);
    for (const ReadingText::Problem& problem : parsed.problems)
        std::cerr << ReadingText::describe(problem, input) << '\n';
    if (!parsed.problems.empty())
        return 1;

    const std::string source = ReadingText::cppSource(parsed, kind, input);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    // The stream is checked after close so that a failed final flush also counts as a write error.
    if (!out) {
        std::cerr << output << ": error: cannot write the generated source\n";
        return 1;
    }
    return 0;
}
