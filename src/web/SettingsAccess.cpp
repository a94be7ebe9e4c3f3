/*
 * Reads and writes the program's settings through the platform's settings store, encoding the key
 * and value with EncodeText on the way in and decoding a read value with DecodeText on the way
 * out.
 */
#include "web/SettingsAccess.h"

#include "platform/Platform.h"
#include "web/TextEncoding.h"

#include <QString>

namespace modHelp {

namespace {

const QString kSection = QStringLiteral("Settings");

QString Encoded(std::string_view text)
{
    return QString::fromStdString(EncodeText(text));
}

} // namespace

std::string ReadSetting(platform::Platform& platform, std::string_view key)
{
    // The key is encoded exactly as in WriteSetting; without that the lookup would miss entries
    // written there.
    return DecodeText(platform.settings().value(kSection, Encoded(key)).toStdString());
}

bool WriteSetting(platform::Platform& platform, std::string_view key, std::string_view value)
{
    return platform.settings().setValue(kSection, Encoded(key), Encoded(value));
}

} // namespace modHelp
