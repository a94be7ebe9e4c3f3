/*
 * Tests the referral form inside the exit window. It covers the placeholder texts, how a
 * placeholder empties when a box is entered and comes back when the box is left blank, the checks
 * run on submit with their error messages, the space filter on the two address boxes, and the URL
 * a valid submission opens. SetUp opens the exit window, waits for it to be active and looks up
 * the form's controls by object name. Tests then type or set text, call submit() or press the
 * button, and read the messages and opened URLs that the recording platform captured.
 */
#include "support/GuiTest.h"

#include "app/Application.h"
#include "core/publisher/PageUrl.h"
#include "gui/widgets/ReferralForm.h"
#include "gui/windows/ExitWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

class ReferralFormTest : public GuiTest {
protected:
    // ASSERT here stops the setup as soon as the window is missing, so the lookups below never
    // dereference a null window.
    void SetUp() override
    {
        app->showExitWindow();
        window = app->exitWindow();
        ASSERT_TRUE(window);
        window->activateWindow();
        // Focus-driven placeholder behaviour and key clicks only work once the window is really
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        form = control<ReferralForm>(*window, "Frame2");
        name = control<QLineEdit>(*window, "txtName");
        email = control<QLineEdit>(*window, "txtEmail");
        friendName = control<QLineEdit>(*window, "txtFriendName");
        friendEmail = control<QLineEdit>(*window, "txtFriendEmail");
        message = control<QPlainTextEdit>(*window, "txtMessage");
        submit = control<QPushButton>(*window, "cmdSubmit");
    }

    void TearDown() override
    {
        if (window)
            window->close();
        // The application owns its kept windows: it goes before the check that
        // no window is left.
        app.reset();
        GuiTest::TearDown();
    }

    // Sets the four boxes with setText, which does not move focus, so no placeholder swap runs
    // while filling.
    void fill(const QString& userName, const QString& userEmail, const QString& friendsName,
              const QString& friendsEmail)
    {
        name->setText(userName);
        email->setText(userEmail);
        friendName->setText(friendsName);
        friendEmail->setText(friendsEmail);
    }

    // Returns the message texts in the order they were shown. As it goes, it asserts that each
    // message was a Stop box with a single OK button.
    QStringList shownMessages() const
    {
        QStringList texts;
        for (const auto& shown : platform.messages) {
            EXPECT_EQ(shown.icon, platform::Icon::Stop);
            EXPECT_EQ(shown.buttons, platform::Buttons::Ok);
            texts << shown.text;
        }
        return texts;
    }

    std::unique_ptr<Application> app = std::make_unique<Application>(platform);
    QPointer<ExitWindow> window;
    ReferralForm* form = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* friendName = nullptr;
    QLineEdit* friendEmail = nullptr;
    QPlainTextEdit* message = nullptr;
    QPushButton* submit = nullptr;
};

TEST_F(ReferralFormTest, StartsWithItsPlaceholders)
{
    EXPECT_EQ(name->text(), QStringLiteral("Your Name"));
    EXPECT_EQ(email->text(), QStringLiteral("Your Email Address"));
    EXPECT_EQ(friendName->text(), QStringLiteral("Friend's Name"));
    EXPECT_EQ(friendEmail->text(), QStringLiteral("Friend's Email Address"));
    EXPECT_EQ(form->messageText(), QStringLiteral("Your Message\r\n"));
    EXPECT_EQ(submit->text(), QStringLiteral("Refer A Friend &Now"));
}

// The placeholders themselves fail the address check. Nothing is opened, and the boxes are not
// reset.
TEST_F(ReferralFormTest, UntouchedFormAsksForProperAddresses)
{
    QTest::mouseClick(submit, Qt::LeftButton);
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    EXPECT_TRUE(platform.urls.isEmpty());
    EXPECT_EQ(name->text(), QStringLiteral("Your Name")) << "the boxes keep their text";
}

// The empty names and the leading space on the friend's address show that this check comes before
// any name check and compares the addresses trimmed.
TEST_F(ReferralFormTest, SameAddressTwiceComesFirst)
{
    fill(QString(), QStringLiteral("ann@example.org"), QString(), QStringLiteral(" ann@example.org"));
    form->submit();
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Distinct Email Addresses")});
}

// With all four boxes filled, the untouched message passes and is sent as taf3 with its trailing
// CRLF. The window stays open.
TEST_F(ReferralFormTest, UntouchedMessageIsSentWithItsLineBreak)
{
    fill(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("Bob"),
         QStringLiteral("bob@example.org"));
    form->submit();
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_EQ(platform.urls.size(), 1);
    const QUrlQuery query(QUrl(platform.urls[0]));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
    EXPECT_EQ(name->text(), QStringLiteral("Ann"));
}

TEST_F(ReferralFormTest, EveryValueReachesThePageAsTyped)
{
    // Holds &, =, #, + and an accented letter, all characters that have to be escaped in a query
    // string to survive.
    const QString typedName = QStringLiteral("Ann & Bob = #1 + Zo\u00e9");
    const QString typedFriendName = QStringLiteral("Ren\u00e9e 100%");
    // The spaces around the name are added here so the expected value below shows they are
    // trimmed.
    fill(QStringLiteral("  ") + typedName + QStringLiteral(" "), QStringLiteral("ann+x@example.org"), typedFriendName,
         QStringLiteral("bob@example.org"));
    // A bare \n in the message is expected to reach the page as \r\n.
    message->setPlainText(QStringLiteral("Hello,\nsee you & bye"));
    form->submit();
    ASSERT_EQ(platform.urls.size(), 1);

    // StrictMode rejects unescaped characters, so a valid URL here shows that the form escaped
    // every value.
    const QUrl url = QUrl::fromEncoded(platform.urls[0].toUtf8(), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << platform.urls[0].toStdString();
    const QString site = QString::fromUtf8(Publisher::siteRoot());
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), site + QStringLiteral("/corvalen/ssd.php"));
    const QUrlQuery query(url);
    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("page"), QStringLiteral("qzsl-refer-a-friend")},
        {QStringLiteral("taf1"), typedName},
        {QStringLiteral("taf2"), QStringLiteral("ann+x@example.org")},
        {QStringLiteral("taf3"), QStringLiteral("Hello,\r\nsee you & bye")},
        {QStringLiteral("taf4"), typedFriendName},
        {QStringLiteral("taf5"), QStringLiteral("bob@example.org")},
        {QStringLiteral("taf6"), site + QStringLiteral("/corvalen/")},
    };
    // Compares both the order and the decoded values, from the page key through taf6.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded), expected);
}

TEST_F(ReferralFormTest, EnteringAPlaceholderEmptiesItAndLeavingEmptyRestoresIt)
{
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(name->text(), QString());
    email->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(name->text(), QStringLiteral("Your Name"));
    EXPECT_EQ(email->text(), QString());

    // A box holding only spaces counts as empty when left, so its placeholder comes back.
    email->setText(QStringLiteral("   "));
    friendName->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(email->text(), QStringLiteral("Your Email Address"));

    // The text equals the placeholder once trimmed, so entering the box empties it.
    name->setText(QStringLiteral("  Your Name "));
    name->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(name->text(), QString()) << "surrounding spaces are ignored";

    // A text that differs only in case is not the placeholder and is kept when the box is entered.
    name->setText(QStringLiteral("your name"));
    friendName->setFocus(Qt::TabFocusReason);
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(name->text(), QStringLiteral("your name")) << "placeholders compare case-sensitively";
}

// The message box takes part in the placeholder swap even though it is clipped out of sight.
TEST_F(ReferralFormTest, HiddenMessageBoxTakesPartInPlaceholders)
{
    // Its initial text carries a line break, so entering it keeps the text...
    message->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->messageText(), QStringLiteral("Your Message\r\n"));
    // ...and emptied, it gets the bare placeholder back, which no longer passes.
    message->clear();
    submit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->messageText(), QStringLiteral("Your Message"));
    fill(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("Bob"),
         QStringLiteral("bob@example.org"));
    form->submit();
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Your Message")});
}

// A focus-out caused by switching windows leaves the emptied box as it is instead of restoring its
// placeholder.
TEST_F(ReferralFormTest, FocusLeavingForAnotherWindowKeepsTheText)
{
    name->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(name->text(), QString());
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(name, &out);
    EXPECT_EQ(name->text(), QString());
}

class SpaceFilter : public ReferralFormTest, public testing::WithParamInterface<const char*> { };

TEST_P(SpaceFilter, SpaceIsRefusedEveryTime)
{
    // Runs for each address box, named by the test parameter.
    QLineEdit* box = control<QLineEdit>(*window, GetParam());
    box->setFocus(Qt::TabFocusReason);
    box->setText(QStringLiteral("ann"));
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClicks(box, QStringLiteral("@x.org"));
    EXPECT_EQ(box->text(), QStringLiteral("ann@x.org"));
    // Each of the two spaces is refused with its own message, and the refusals leave the typed
    // text and the focus in the box.
    EXPECT_EQ(shownMessages(), QStringList(2, QStringLiteral("Email Address Cannot Contain Space")));
    EXPECT_EQ(QApplication::focusWidget(), box);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SpaceFilter, testing::Values("txtEmail", "txtFriendEmail"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Name boxes have no space filter: the space is typed in, and no message appears.
TEST_F(ReferralFormTest, NamesMayHoldSpaces)
{
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(name->text(), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(platform.messages.empty());
}

// Return on the focused submit button runs the same checks as a click, and it does not end the
// program.
TEST_F(ReferralFormTest, EnterOnTheFocusedSubmitButtonSubmits)
{
    submit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(submit, Qt::Key_Return);
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    EXPECT_FALSE(app->hasQuit());
}

} // namespace
