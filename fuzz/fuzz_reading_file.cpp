// Reading files: any bytes to eight fields and back, and any eight texts to a
// file or a refusal.
#include "FuzzSupport.h"

#include "core/report/ReadingFileFormat.h"
#include "core/text/TextEncoding.h"

using namespace ReadingFileFormat;

namespace {

// A byte of a line that gives a character of its field.
bool isKept(char byte)
{
    static const std::array<bool, 256> kept = [] {
        std::array<bool, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const char c = static_cast<char>(i);
            table[i] = !TextEncoding::decodeText(TextEncoding::utf8FromWindows1252(std::string_view(&c, 1))).empty();
        }
        return table;
    }();
    return kept[static_cast<unsigned char>(byte)];
}

// The lines parse reads: LF-separated, within the read limit, each cut at the
// line limit; missing lines are empty.
std::array<std::string_view, kLineCount> linesOf(std::string_view bytes)
{
    bytes = bytes.substr(0, kMaxReadBytes);
    std::array<std::string_view, kLineCount> lines;
    for (std::string_view& line : lines) {
        if (bytes.empty())
            break;
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        line = bytes.substr(0, std::min(end, kMaxLineBytes));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return lines;
}

// Parsing never fails, gives printable Windows-1252 text only, keeps each
// line's characters in order, and saving the fields gives the same file.
Fields checkParse(std::string_view bytes)
{
    const Fields fields = parse(bytes);
    const auto lines = linesOf(bytes);
    std::string resaved;
    for (int i = 0; i < kLineCount; ++i) {
        const auto codes = fuzz::codePointsOf(fields[i]);
        FUZZ_CHECK(codes.has_value());
        for (const char32_t c : *codes)
            FUZZ_CHECK(!fuzz::isControl(c) && fuzz::windows1252ByteOf(c));
        std::string keptBytes;
        for (const char byte : lines[i]) {
            if (isKept(byte))
                keptBytes += byte;
        }
        FUZZ_CHECK(codes->size() == keptBytes.size());
        resaved.append(keptBytes).append("\r\n");
    }
    const EncodedFile file = encode(fields);
    FUZZ_CHECK(file.error == EncodeError::None);
    FUZZ_CHECK(file.bytes == resaved);
    FUZZ_CHECK(file.bytes.size() <= kMaxReadBytes);
    FUZZ_CHECK(parse(file.bytes) == fields);

    PersonDetails user;
    PersonDetails coworker;
    user.name = fields[0], user.month = fields[1], user.day = fields[2], user.year = fields[3];
    coworker.name = fields[4], coworker.month = fields[5], coworker.day = fields[6], coworker.year = fields[7];
    FUZZ_CHECK(fieldsOf(user, coworker) == fields);
    return fields;
}

// Any eight texts: the file holds them without their control characters, or
// is refused for the first field that cannot be written.
void checkEncode(const Fields& fields)
{
    EncodeError expected = EncodeError::None;
    Fields printable;
    for (int i = 0; i < kLineCount && expected == EncodeError::None; ++i) {
        const auto codes = fuzz::codePointsOf(fields[i]);
        std::u32string kept;
        bool writable = codes.has_value();
        for (const char32_t c : codes.value_or(std::u32string())) {
            if (fuzz::isControl(c))
                continue;
            writable = writable && fuzz::windows1252ByteOf(c).has_value();
            kept += c;
        }
        if (!writable)
            expected = EncodeError::Unencodable;
        else if (kept.size() > kMaxLineBytes)
            expected = EncodeError::TooLong;
        printable[i] = fuzz::utf8Of(kept);
    }

    const EncodedFile file = encode(fields);
    FUZZ_CHECK(file.error == expected);
    if (file.error != EncodeError::None) {
        FUZZ_CHECK(file.bytes.empty());
        return;
    }
    // Eight lines of bytes >= K, each ended by CR LF and as long as its text.
    std::size_t lineStart = 0;
    for (int i = 0; i < kLineCount; ++i) {
        const std::size_t end = file.bytes.find("\r\n", lineStart);
        FUZZ_CHECK(end != std::string::npos);
        for (std::size_t at = lineStart; at < end; ++at)
            FUZZ_CHECK(static_cast<unsigned char>(file.bytes[at]) >= TextEncoding::kEncodingOffset);
        FUZZ_CHECK(end - lineStart == fuzz::codePointsOf(printable[i])->size());
        lineStart = end + 2;
    }
    FUZZ_CHECK(lineStart == file.bytes.size());
    FUZZ_CHECK(parse(file.bytes) == printable);
}

// The limits: a line counts up to kMaxLineBytes, the file up to kMaxReadBytes,
// and what lies beyond never spills into another field.
void checkLimits(std::string_view bytes, std::size_t slack)
{
    const Fields plain = parse(bytes);
    const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
    // 'A' is a kept byte; it decodes to '!'.
    const std::string longPrefix(kMaxLineBytes - slack, 'A');
    const std::string decodedPrefix(kMaxLineBytes - slack, '!');

    // Built in buffers kept between runs: fresh large blocks each run would
    // cost the sanitizer more than the parsing does.
    static std::string file;
    file.assign(longPrefix).append(bytes);
    const Fields longLine = checkParse(file);
    FUZZ_CHECK(longLine[0] == decodedPrefix + parse(firstLine.substr(0, slack))[0]);
    for (int i = 1; i < kLineCount; ++i)
        FUZZ_CHECK(longLine[i] == plain[i]);

    file.assign(kMaxReadBytes - slack - 1, 'A').append("\n").append(bytes);
    const Fields capped = checkParse(file);
    FUZZ_CHECK(capped[0] == std::string(kMaxLineBytes, '!'));
    const Fields tail = parse(bytes.substr(0, slack));
    for (int i = 1; i < kLineCount; ++i)
        FUZZ_CHECK(capped[i] == tail[i - 1]);

    Fields tooLong;
    const auto pieces = fuzz::split(bytes, '\xFF', kLineCount);
    for (int i = 0; i < kLineCount; ++i)
        tooLong[i] = pieces[i];
    tooLong[slack % kLineCount].insert(0, std::string(kMaxLineBytes - slack, 'a'));
    checkEncode(tooLong);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    checkParse(bytes);

    // The same bytes as eight texts, split at 0xFF (never part of UTF-8).
    const auto pieces = fuzz::split(bytes, '\xFF', kLineCount);
    Fields fields;
    for (int i = 0; i < kLineCount; ++i)
        fields[i] = pieces[i];
    checkEncode(fields);

    // The long inputs cost some 500 times more: one input in 256, picked by a
    // hash so that the corpus cannot fill up with them.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    if (hash % 256 == 0)
        checkLimits(bytes, hash / 256 % 4);
    return 0;
}
