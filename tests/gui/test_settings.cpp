#include "support/GuiTest.h"

#include "platform/QtPlatform.h"
#include "web/SettingsAccess.h"
#include "web/TextEncoding.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Settings");

QString Encoded(const std::string& text)
{
    return QString::fromStdString(modHelp::EncodeText(text));
}

class SettingsAccess : public GuiTest {};

} // namespace

TEST_F(SettingsAccess, WritesKeyAndValueEncodedUnderSettings)
{
    ASSERT_TRUE(modHelp::WriteSetting(platform, "Duration", "12/13/26"));
    ASSERT_EQ(platform.store.entries.size(), 1);
    const auto entry = platform.store.entries.constBegin();
    EXPECT_EQ(entry.key().first, kSection);
    EXPECT_EQ(entry.key().second, Encoded("Duration"));
    EXPECT_EQ(entry.value(), Encoded("12/13/26"));
    // No plain key and no plain value anywhere.
    EXPECT_FALSE(entry.key().second.contains("Duration"));
    EXPECT_NE(entry.value(), "12/13/26");
    EXPECT_EQ(modHelp::ReadSetting(platform, "Duration"), "12/13/26");
}

TEST_F(SettingsAccess, AMissingEntryReadsAsEmptyText)
{
    EXPECT_EQ(modHelp::ReadSetting(platform, "Duration"), "");
    // A plain "Duration" entry left by anything else is not the setting.
    platform.store.entries.insert({kSection, "Duration"}, "12/13/26");
    EXPECT_EQ(modHelp::ReadSetting(platform, "Duration"), "");
}

TEST_F(SettingsAccess, ReplacesTheEarlierValue)
{
    modHelp::WriteSetting(platform, "Duration", "1/2/25");
    modHelp::WriteSetting(platform, "Duration", "13.12.2026");
    EXPECT_EQ(platform.store.entries.size(), 1);
    EXPECT_EQ(modHelp::ReadSetting(platform, "Duration"), "13.12.2026");
}

TEST_F(SettingsAccess, AStoreThatCannotBeWrittenReportsIt)
{
    platform.store.failWrites = true;
    EXPECT_FALSE(modHelp::WriteSetting(platform, "Duration", "12/13/26"));
    EXPECT_EQ(modHelp::ReadSetting(platform, "Duration"), "");
}

TEST_F(SettingsAccess, RoundTripsThroughTheRealStore)
{
    // The encoded key holds characters such as U+0081 and the right single
    // quote; the real settings file must carry them both ways.
    platform::QtSettingsStore store;
    const QString key = Encoded("Duration");
    const QString value = Encoded("13/12/2026 \xC3\xBC\xE2\x82\xAC");
    ASSERT_TRUE(store.setValue(kSection, key, value));
    EXPECT_EQ(store.value(kSection, key), value);
    EXPECT_EQ(modHelp::DecodeText(store.value(kSection, key).toStdString()), "13/12/2026 \xC3\xBC\xE2\x82\xAC");
    EXPECT_EQ(store.value(kSection, Encoded("Missing")), QString());

    // Clean up under the same application name the store uses.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, name, name);
    settings.remove(kSection);
}
