// The real platform's message boxes, as Qt shows them: the title, text, icon
// and buttons each kind of box comes up with.
#include "platform/QtPlatform.h"
#include "support/GuiTest.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <functional>

namespace {

// What the modal hook reads off the box that came up. If the hook never runs, the defaults remain,
// and the title and text checks fail for every case.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool staysOnTop = false;
    // By mouse and by keyboard: the style alone may allow the mouse.
    bool selectable = false;
};

// label names the generated test, show calls one platform method that puts up a box, and expected
// is what that box must show.
struct BoxCase {
    const char* label;
    std::function<void(platform::QtPlatform&)> show;
    Shown expected;
};

class PlatformBoxes : public GuiTest, public testing::WithParamInterface<BoxCase> { };

} // namespace

// The hook is set up before show runs, because show puts up a modal box and returns only once the
// hook's click closes it. The checks run after that return.
TEST_P(PlatformBoxes, ComeUpAsSetUp)
{
    platform::QtPlatform qtPlatform(QStringLiteral("Corvalen"));
    Shown shown;
    whenModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            shown.buttons.append(button->text());
        shown.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // testFlags needs both bits set, so selection by mouse alone reads as false.
        shown.selectable =
            box->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Each case has a single button, so clicking the first one dismisses the box.
        box->buttons().front()->click();
    });
    GetParam().show(qtPlatform);
    const Shown& expected = GetParam().expected;
    EXPECT_EQ(shown.title, expected.title);
    EXPECT_EQ(shown.text, expected.text);
    EXPECT_EQ(shown.icon, expected.icon);
    EXPECT_EQ(shown.buttons, expected.buttons);
    EXPECT_EQ(shown.staysOnTop, expected.staysOnTop);
    EXPECT_EQ(shown.selectable, expected.selectable);
}

// The test names come from the labels, for example Boxes/PlatformBoxes.ComeUpAsSetUp/Plain.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PlatformBoxes,
    testing::Values(BoxCase{"Plain",
                            [](platform::QtPlatform& p) {
                                p.messageBox(nullptr, QStringLiteral("Saved."), platform::Icon::Information,
                                             platform::Buttons::Ok);
                            },
                            {"Corvalen", "Saved.", QMessageBox::Information, {"OK"}, false, false}},
                    BoxCase{
                        "Refusal",
                        [](platform::QtPlatform& p) {
                            // Takes no parent; the case expects the box to carry
                            // WindowStaysOnTopHint.
                            p.messageBoxOnTop(QStringLiteral("Application is already running"),
                                              platform::Icon::Information, platform::Buttons::Ok);
                        },
                        {"Corvalen", "Application is already running", QMessageBox::Information, {"OK"}, true, false}},
                    BoxCase{"SelectableText",
                            [](platform::QtPlatform& p) {
                                // The platform's Stop icon is expected to come up as
                                // QMessageBox::Critical, with a single OK button.
                                p.messageBoxWithSelectableText(nullptr, QStringLiteral("https://www.example.org/"),
                                                               platform::Icon::Stop);
                            },
                            {"Corvalen", "https://www.example.org/", QMessageBox::Critical, {"OK"}, false, true}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.label); });
