/*
 * Reads and writes single keys in the "Settings" section of the platform's store, passing key and
 * value through TextEncoding. write encodes both; read encodes the key to find the entry and
 * decodes the value it gets back.
 */
#include "app/Settings.h"

#include "core/text/TextEncoding.h"
#include "platform/Platform.h"

#include <QString>

namespace Settings {

namespace {

constexpr QLatin1StringView kSection("Settings");

QString encoded(std::string_view text)
{
    return QString::fromStdString(TextEncoding::encodeText(text));
}

} // namespace

std::string read(platform::Platform& platform, std::string_view key)
{
    return TextEncoding::decodeText(platform.settings().value(kSection, encoded(key)).toStdString());
}

bool write(platform::Platform& platform, std::string_view key, std::string_view value)
{
    return platform.settings().setValue(kSection, encoded(key), encoded(value));
}

} // namespace Settings
