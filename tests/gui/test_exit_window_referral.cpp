#include "support/GuiTest.h"

#include "app/Application.h"
#include "web/PageUrl.h"
#include "web/ReferralForm.h"
#include "web/frmNagScreen2.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

class ReferralFormTest : public GuiTest {
protected:
    void SetUp() override
    {
        app.RunExitSequence();
        window = app.exitWindow();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        form = window->Frame2;
    }

    void TearDown() override
    {
        if (window)
            window->close();
        GuiTest::TearDown();
    }

    void fill(const QString& name, const QString& email, const QString& friendName, const QString& friendEmail)
    {
        form->txtName->setText(name);
        form->txtEmail->setText(email);
        form->txtFriendName->setText(friendName);
        form->txtFriendEmail->setText(friendEmail);
    }

    QStringList shownMessages() const
    {
        QStringList texts;
        for (const auto& message : platform.messages) {
            EXPECT_EQ(message.icon, platform::Icon::Stop);
            EXPECT_EQ(message.buttons, platform::Buttons::Ok);
            texts << message.text;
        }
        return texts;
    }

    Application app{platform};
    QPointer<frmNagScreen2> window;
    ReferralForm* form = nullptr;
};

TEST_F(ReferralFormTest, StartsWithItsPlaceholders)
{
    EXPECT_EQ(form->txtName->text(), QStringLiteral("Your Name"));
    EXPECT_EQ(form->txtEmail->text(), QStringLiteral("Your Email Address"));
    EXPECT_EQ(form->txtFriendName->text(), QStringLiteral("Friend's Name"));
    EXPECT_EQ(form->txtFriendEmail->text(), QStringLiteral("Friend's Email Address"));
    EXPECT_EQ(form->messageText(), QStringLiteral("Your Message\r\n"));
    EXPECT_EQ(form->cmdSubmit->text(), QStringLiteral("Refer A Friend &Now"));
}

TEST_F(ReferralFormTest, UntouchedFormAsksForProperAddresses)
{
    QTest::mouseClick(form->cmdSubmit, Qt::LeftButton);
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    EXPECT_TRUE(platform.urls.isEmpty());
    EXPECT_EQ(form->txtName->text(), QStringLiteral("Your Name")) << "the boxes keep their text";
}

TEST_F(ReferralFormTest, SameAddressTwiceComesFirst)
{
    fill(QString(), QStringLiteral("ann@example.org"), QString(), QStringLiteral(" ann@example.org"));
    form->cmdSubmit_Click();
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Distinct Email Addresses")});
}

TEST_F(ReferralFormTest, UntouchedMessageIsSentWithItsLineBreak)
{
    fill(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("Bob"), QStringLiteral("bob@example.org"));
    form->cmdSubmit_Click();
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_EQ(platform.urls.size(), 1);
    const QUrlQuery query(QUrl(platform.urls[0]));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
    EXPECT_EQ(form->txtName->text(), QStringLiteral("Ann"));
}

TEST_F(ReferralFormTest, EveryValueReachesThePageAsTyped)
{
    const QString name = QStringLiteral("Ann & Bob = #1 + Zo\u00e9");
    const QString friendName = QStringLiteral("Ren\u00e9e 100%");
    fill(QStringLiteral("  ") + name + QStringLiteral(" "), QStringLiteral("ann+x@example.org"), friendName,
         QStringLiteral("bob@example.org"));
    form->txtMessage->setPlainText(QStringLiteral("Hello,\nsee you & bye"));
    form->cmdSubmit_Click();
    ASSERT_EQ(platform.urls.size(), 1);

    const QUrl url = QUrl::fromEncoded(platform.urls[0].toUtf8(), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << platform.urls[0].toStdString();
    const QString site = QString::fromUtf8(modHelp::SiteRoot().data(), static_cast<qsizetype>(modHelp::SiteRoot().size()));
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), site + QStringLiteral("/corvalen/ssd.php"));
    const QUrlQuery query(url);
    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("page"), QStringLiteral("qzsl-refer-a-friend")},
        {QStringLiteral("taf1"), name},
        {QStringLiteral("taf2"), QStringLiteral("ann+x@example.org")},
        {QStringLiteral("taf3"), QStringLiteral("Hello,\r\nsee you & bye")},
        {QStringLiteral("taf4"), friendName},
        {QStringLiteral("taf5"), QStringLiteral("bob@example.org")},
        {QStringLiteral("taf6"), site + QStringLiteral("/corvalen/")},
    };
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded), expected);
}

TEST_F(ReferralFormTest, EnteringAPlaceholderEmptiesItAndLeavingEmptyRestoresIt)
{
    form->txtName->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->txtName->text(), QString());
    form->txtEmail->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->txtName->text(), QStringLiteral("Your Name"));
    EXPECT_EQ(form->txtEmail->text(), QString());

    form->txtEmail->setText(QStringLiteral("   "));
    form->txtFriendName->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->txtEmail->text(), QStringLiteral("Your Email Address"));

    form->txtName->setText(QStringLiteral("  Your Name "));
    form->txtName->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->txtName->text(), QString()) << "surrounding spaces are ignored";

    form->txtName->setText(QStringLiteral("your name"));
    form->txtFriendName->setFocus(Qt::TabFocusReason);
    form->txtName->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->txtName->text(), QStringLiteral("your name")) << "placeholders compare case-sensitively";
}

TEST_F(ReferralFormTest, HiddenMessageBoxTakesPartInPlaceholders)
{
    // Its initial text carries a line break, so entering it keeps the text...
    form->txtMessage->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->messageText(), QStringLiteral("Your Message\r\n"));
    // ...and emptied, it gets the bare placeholder back, which no longer passes.
    form->txtMessage->clear();
    form->cmdSubmit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->messageText(), QStringLiteral("Your Message"));
    fill(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("Bob"), QStringLiteral("bob@example.org"));
    form->cmdSubmit_Click();
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Your Message")});
}

TEST_F(ReferralFormTest, FocusLeavingForAnotherWindowKeepsTheText)
{
    form->txtName->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form->txtName->text(), QString());
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form->txtName, &out);
    EXPECT_EQ(form->txtName->text(), QString());
}

class SpaceFilter : public ReferralFormTest, public testing::WithParamInterface<const char*> {};

TEST_P(SpaceFilter, SpaceIsRefusedEveryTime)
{
    auto* box = window->findChild<QLineEdit*>(QLatin1String(GetParam()));
    ASSERT_TRUE(box);
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("ann"));
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClicks(box, QStringLiteral("@x.org"));
    EXPECT_EQ(box->text(), QStringLiteral("ann@x.org"));
    EXPECT_EQ(shownMessages(), QStringList(2, QStringLiteral("Email Address Cannot Contain Space")));
    EXPECT_EQ(QApplication::focusWidget(), box);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SpaceFilter, testing::Values("txtEmail", "txtFriendEmail"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ReferralFormTest, NamesMayHoldSpaces)
{
    form->txtName->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form->txtName, QStringLiteral("Ann Lee"));
    EXPECT_EQ(form->txtName->text(), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReferralFormTest, EnterOnTheFocusedSubmitButtonSubmits)
{
    form->cmdSubmit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->cmdSubmit, Qt::Key_Return);
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    EXPECT_FALSE(app.hasQuit());
}

} // namespace
