#include "support/GuiTest.h"

#include "app/Settings.h"
#include "core/text/TextEncoding.h"
#include "platform/QtPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Settings");

QString encoded(const std::string& text)
{
    return QString::fromStdString(TextEncoding::encodeText(text));
}

class SettingsTest : public GuiTest { };

} // namespace

TEST_F(SettingsTest, WritesKeyAndValueEncodedUnderSettings)
{
    ASSERT_TRUE(Settings::write(platform, "Duration", "12/13/26"));
    ASSERT_EQ(platform.store.entries.size(), 1);
    const auto entry = platform.store.entries.constBegin();
    EXPECT_EQ(entry.key().first, kSection);
    EXPECT_EQ(entry.key().second, encoded("Duration"));
    EXPECT_EQ(entry.value(), encoded("12/13/26"));
    // No plain key and no plain value anywhere.
    EXPECT_FALSE(entry.key().second.contains("Duration"));
    EXPECT_NE(entry.value(), "12/13/26");
    EXPECT_EQ(Settings::read(platform, "Duration"), "12/13/26");
}

TEST_F(SettingsTest, AMissingEntryReadsAsEmptyText)
{
    EXPECT_EQ(Settings::read(platform, "Duration"), "");
    // A plain "Duration" entry left by anything else is not the setting.
    platform.store.entries.insert({kSection, "Duration"}, "12/13/26");
    EXPECT_EQ(Settings::read(platform, "Duration"), "");
}

TEST_F(SettingsTest, ReplacesTheEarlierValue)
{
    Settings::write(platform, "Duration", "1/2/25");
    Settings::write(platform, "Duration", "13.12.2026");
    EXPECT_EQ(platform.store.entries.size(), 1);
    EXPECT_EQ(Settings::read(platform, "Duration"), "13.12.2026");
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenReportsIt)
{
    platform.store.failWrites = true;
    EXPECT_FALSE(Settings::write(platform, "Duration", "12/13/26"));
    EXPECT_EQ(Settings::read(platform, "Duration"), "");
}

TEST_F(SettingsTest, RoundTripsThroughTheRealStore)
{
    // The encoded key holds characters such as U+0081 and the right single
    // quote; the real settings file must carry them both ways.
    platform::QtSettingsStore store(QStringLiteral("Corvalen"));
    const QString key = encoded("Duration");
    const QString value = encoded("13/12/2026 \xC3\xBC\xE2\x82\xAC");
    ASSERT_TRUE(store.setValue(kSection, key, value));
    EXPECT_EQ(store.value(kSection, key), value);
    EXPECT_EQ(TextEncoding::decodeText(store.value(kSection, key).toStdString()), "13/12/2026 \xC3\xBC\xE2\x82\xAC");
    EXPECT_EQ(store.value(kSection, encoded("Missing")), QString());

    // Clean up under the same application name the store uses.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, name, name);
    settings.remove(kSection);
}
