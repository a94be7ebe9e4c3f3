/*
 * Checks what assistive technology sees in each window: names of interactive controls, window
 * roles and names, label relations, links that act on a press, picture descriptions, reading
 * order, Tab order, and that labels only a screen reader reads leave no trace on screen. The
 * helpers walk Qt's accessibility tree down from a window's interface. The fixture opens windows
 * through shown(), which records them as guarded pointers so TearDown and closeAll can delete
 * whatever is still alive. Tests that visit several windows close each one before opening the
 * next.
 */
#include "support/GuiTest.h"

#include "core/reading/ReadingPresenter.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/windows/AboutWindow.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ReportWindow.h"
#include "gui/windows/ResultsWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Roles a user acts on; anything that takes the focus counts as well.
bool isInteractive(QAccessibleInterface* node)
{
    // The listed roles count whatever their state; any other role counts only when it can take
    // focus, so a focusable widget with a generic role is still checked for a name.
    switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::SpinBox:
        return true;
    default:
        return node->state().focusable;
    }
}

// Where a node sits in the tree, for failure messages.
QString describe(QAccessibleInterface* node)
{
    QStringList path;
    // Climbs from the node through its parents and stops after the first node whose object is a
    // window, so the path starts at that window. Each step shows the object name and the role in
    // hexadecimal; a node without an object shows an empty name.
    for (QAccessibleInterface* at = node; at; at = at->parent()) {
        const QObject* object = at->object();
        path.prepend(
            QStringLiteral("%1(%2)").arg(object ? object->objectName() : QString()).arg(int(at->role()), 0, 16));
        if (object && object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow())
            break;
    }
    return path.join(QStringLiteral(" > "));
}

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    // Visits the node before its children, depth first; a child index that yields no interface is
    // skipped rather than dereferenced.
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            walk(child, visit);
    }
}

QString nameOf(QAccessibleInterface* node)
{
    // On Linux Qt answers a list's shown item as its name and leaves its label
    // to relations; other platforms read the name that was given.
    if (node->role() == QAccessible::ComboBox && node->object() && node->object()->isWidgetType())
        return static_cast<QWidget*>(node->object())->accessibleName();
    return node->text(QAccessible::Name);
}

// A list's open list while it is closed: it is named when it opens.
bool isClosedListOfAList(QAccessibleInterface* node)
{
    return node->role() == QAccessible::List && node->state().invisible && node->parent()
        && node->parent()->role() == QAccessible::ComboBox;
}

// Every interactive control of the window's tree that has no name.
QStringList unnamedControls(QWidget& window)
{
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(&window), [&unnamed](QAccessibleInterface* node) {
        // A name made only of spaces counts as missing, because it is trimmed before the emptiness
        // check.
        if (isInteractive(node) && !isClosedListOfAList(node) && nameOf(node).trimmed().isEmpty())
            unnamed << describe(node);
    });
    return unnamed;
}

// The accessible children of a widget, by object name, in the order a screen
// reader reads them.
std::string readingOrder(QWidget* widget)
{
    QStringList names;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    // Lists only direct children, in the interface's own child order, and leaves out children
    // without a backing object.
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i); child && child->object())
            names << child->object()->objectName();
    }
    return names.join(QStringLiteral(", ")).toStdString();
}

} // namespace

class AccessibilityTest : public GuiTest {
protected:
    void TearDown() override
    {
        closeAll();
        GuiTest::TearDown();
    }

    void closeAll()
    {
        // A guarded pointer turns null once its window is deleted elsewhere, and deleting null
        // does nothing, so no window is deleted twice.
        for (const QPointer<QWidget>& window : m_windows)
            delete window.data();
        m_windows.clear();
    }

    template <typename Window>
    Window& shown(Window* window)
    {
        // Recorded before showing, so the window is still deleted if waiting for it to become
        // active fails.
        m_windows.append(window);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }

    struct Window {
        const char* name;
        QAccessible::Role role;
        // Called only when a test reaches the entry, so each window is built fresh on demand
        // rather than when the list is made.
        std::function<QWidget&()> open;
    };

    std::vector<Window> everyWindow()
    {
        return {
            {"main", QAccessible::Window, [this]() -> QWidget& { return shown(new MainWindow(platform)); }},
            {"results", QAccessible::Window, [this]() -> QWidget& { return results(); }},
            {"report", QAccessible::Dialog,
             [this]() -> QWidget& {
                 // Building the report first opens a results window to take the shown profiles
                 // from; both windows are recorded, and both go in the next closeAll.
                 const Report::ReportContent content{
                     {PersonDetails{"Ann", "12", "March", "1980"}, PersonDetails{"Bob", "1", "May", "2001"}},
                     results().shownProfiles()};
                 return shown(new ReportWindow(platform, content));
             }},
            {"about", QAccessible::Dialog, [this]() -> QWidget& { return shown(new AboutWindow(platform)); }},
            {"exit", QAccessible::Window, [this]() -> QWidget& { return shown(new ExitWindow(platform)); }},
        };
    }

    ResultsWindow& results()
    {
        auto& window = shown(new ResultsWindow(platform));
        // The reading for Aries and Taurus fills both profile pages; the picture and reading-order
        // tests expect those two signs.
        window.showReading(ReadingPresenter::presentReading("Aries", "Taurus"));
        return window;
    }

    // The focus path Tab takes from the window's focused control, by object
    // name, until it comes back round to where it began.
    static std::string tabOrder(QWidget& window)
    {
        QStringList names;
        QWidget* first = window.focusWidget();
        // Starts from the window's current focus; a window with nothing focused gives an empty
        // string.
        if (!first)
            return {};
        QWidget* at = first;
        do {
            names << at->objectName();
            QTest::keyClick(at, Qt::Key_Tab);
            at = window.focusWidget();
        } while (at && at != first && names.size() < 40);
        return names.join(QStringLiteral(", ")).toStdString();
    }

private:
    QList<QPointer<QWidget>> m_windows;
};

TEST_F(AccessibilityTest, EveryInteractiveControlOfEveryWindowHasAName)
{
    for (const Window& window : everyWindow()) {
        SCOPED_TRACE(window.name);
        QWidget& shownWindow = window.open();
        const QStringList unnamed = unnamedControls(shownWindow);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
        // Closing before the next window opens lets each window be shown and activated on its own.
        closeAll();
    }
}

// A screen reader announces a window when a frame or a dialog becomes active;
// a plain QWidget alone would be published as a filler.
TEST_F(AccessibilityTest, EveryWindowIsPublishedAsAFrameOrADialogByItsTitle)
{
    for (const Window& window : everyWindow()) {
        SCOPED_TRACE(window.name);
        QWidget& shownWindow = window.open();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&shownWindow);
        EXPECT_EQ(node->role(), window.role);
        EXPECT_EQ(node->text(QAccessible::Name), shownWindow.windowTitle());
        closeAll();
    }
}

TEST_F(AccessibilityTest, AWindowMadeModalIsPublishedAsADialog)
{
    ExitWindow& window = shown(new ExitWindow(platform));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(node->role(), QAccessible::Window);
    // Qt applies a change of modality only to a hidden window, so it is hidden first; the same
    // interface then reports Dialog without being queried again.
    window.hide();
    window.setWindowModality(Qt::ApplicationModal);
    EXPECT_EQ(node->role(), QAccessible::Dialog);
    // Its controls are what they were.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control<QWidget>(window, "cmdClose"))->role(),
              QAccessible::PushButton);
}

TEST_F(AccessibilityTest, TheLabelBesideATextBoxOrListLabelsIt)
{
    MainWindow& window = shown(new MainWindow(platform));
    for (const auto& [label, labelled] : {std::pair{"Label1", "txtName1"}, std::pair{"Label2", "cboMonth1"},
                                          std::pair{"Label5", "txtName2"}, std::pair{"Label4", "cboMonth2"}}) {
        SCOPED_TRACE(labelled);
        QAccessibleInterface* labelNode = QAccessible::queryAccessibleInterface(control<QWidget>(window, label));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control<QWidget>(window, labelled));
        bool found = false;
        // The label only has to be among the control's Label relations; other partners may appear
        // as well.
        for (const auto& [other, relation] : node->relations(QAccessible::Label))
            found = found || other == labelNode;
        EXPECT_TRUE(found);
    }
    // On Linux a list's name is its shown item: what the list holds is told by
    // its label. The day and the year have labels of their own, never shown.
    for (const auto& [list, caption, seen] :
         {std::tuple{"cboMonth1", "Birth Day", true}, std::tuple{"cboDate1", "Birth day", false},
          std::tuple{"cboYear1", "Birth year", false}, std::tuple{"cboMonth2", "Birth Day", true},
          std::tuple{"cboDate2", "Birth day", false}, std::tuple{"cboYear2", "Birth year", false}}) {
        SCOPED_TRACE(list);
        QStringList labels;
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(control<QWidget>(window, list))->relations(QAccessible::Label)) {
            auto* label = qobject_cast<QLabel*>(other->object());
            if (!label)
                continue; // the frame, which labels everything in it
            labels << other->text(QAccessible::Name);
            EXPECT_EQ(label->isVisible(), seen);
        }
        // All QLabel captions are joined in relation order, so an extra or missing label relation
        // shows up as a mismatch.
        EXPECT_EQ(labels.join(QStringLiteral(", ")).toStdString(), caption);
    }
    // An open list is named as its list.
    auto* month = control<QComboBox>(window, "cboMonth2");
    // Opening the popup makes its list view visible, so it is no longer exempt as a closed list
    // and must carry its own name.
    month->showPopup();
    QAccessibleInterface* open = QAccessible::queryAccessibleInterface(month->view());
    EXPECT_FALSE(open->state().invisible);
    EXPECT_EQ(open->text(QAccessible::Name).toStdString(), "Your coworker's birth month");
    month->hidePopup();
    // The names say whose detail each control holds.
    EXPECT_EQ(control<QWidget>(window, "txtName2")->accessibleName().toStdString(), "Your coworker's name");
    EXPECT_EQ(control<QWidget>(window, "cboYear1")->accessibleName().toStdString(), "Your birth year");
}

TEST_F(AccessibilityTest, LinkLabelsAreLinksThatClickWhenPressed)
{
    MainWindow& window = shown(new MainWindow(platform));
    const QList<LinkLabel*> links = window.findChildren<LinkLabel*>();
    // Exactly three link labels are expected, and the URL count at the end relies on each press
    // opening one page.
    ASSERT_EQ(links.size(), 3);
    for (LinkLabel* link : links) {
        SCOPED_TRACE(link->objectName().toStdString());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(link);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->role(), QAccessible::Link);
        EXPECT_EQ(node->text(QAccessible::Name), link->text());
        EXPECT_TRUE(node->state().linked);
        QAccessibleActionInterface* actions = node->actionInterface();
        ASSERT_TRUE(actions);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QSignalSpy clicks(link, &LinkLabel::clicked);
        // The press goes through the accessibility action and not the mouse, and it must emit
        // clicked exactly once.
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks.count(), 1);
    }
    // A press through the link opens its page, as a click does.
    EXPECT_EQ(platform.urls.size(), 3);
}

TEST_F(AccessibilityTest, PicturesAreDescribedByWhatTheyShow)
{
    ResultsWindow& window = results();
    for (const auto& [name, description] :
         {std::pair{"picSunSign_0", "Aries sign picture"}, std::pair{"picSunSign_1", "Taurus sign picture"}}) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control<QWidget>(window, name));
        EXPECT_EQ(node->role(), QAccessible::Graphic) << name;
        EXPECT_EQ(node->text(QAccessible::Description).toStdString(), description) << name;
    }
    // Before any reading, the designed picture is described as such.
    ResultsWindow& fresh = shown(new ResultsWindow(platform));
    // A window that has shown no reading still describes the picture it was designed with.
    EXPECT_EQ(control<QWidget>(fresh, "picSunSign_0")->accessibleDescription().toStdString(), "Aquarius sign picture");
    closeAll();

    AboutWindow& about = shown(new AboutWindow(platform));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control<QWidget>(about, "picIcon"))
                  ->text(QAccessible::Description)
                  .toStdString(),
              "Corvalen program icon");
    // Each window is closed before the next opens, so each icon check looks at one window only.
    closeAll();
    ExitWindow& exit = shown(new ExitWindow(platform));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control<QWidget>(exit, "picNagscreen2Icon"))
                  ->text(QAccessible::Description)
                  .toStdString(),
              "Corvalen program icon");
}

TEST_F(AccessibilityTest, ProfilePagesReadAsTheyAreSeen)
{
    ResultsWindow& window = results();
    for (int person = 0; person < 2; ++person) {
        SCOPED_TRACE(person);
        // Each page numbers its lblLabel and lblDisplay controls in a block of 13, while the sign,
        // picture, notice and frame use the person's index. For person 1 the list begins
        // lblLabel_13, lblSunSign_1, picSunSign_1, lblDisplay_13, lblSkyNotice_1 and ends
        // lblLabel_25, lblDisplay_25.
        const int p = person * 13;
        const auto n = [](const char* name, int index) { return QStringLiteral("%1_%2").arg(name).arg(index); };
        // The heading, the sign's name over its picture, the career paragraph,
        // the birth-date notice (hidden unless the date needs one), then each
        // trait's name and sentence, down the left column and then down the
        // right.
        QStringList expected{n("lblLabel", p), n("lblSunSign", person), n("picSunSign", person), n("lblDisplay", p),
                             n("lblSkyNotice", person)};
        for (int trait = 1; trait <= 12; ++trait)
            expected << n("lblLabel", p + trait) << n("lblDisplay", p + trait);
        // The QByteArray from toLatin1 lives until the end of the full expression, so its
        // character pointer stays valid for the control lookup.
        EXPECT_EQ(readingOrder(control<QWidget>(window, n("fraCareerProfile", person).toLatin1().constData())),
                  expected.join(QStringLiteral(", ")).toStdString());
    }
    EXPECT_EQ(readingOrder(control<QWidget>(window, "fraCoworkerCompatibility")),
              "lblCompatibilitySigns, lblCompatibilityDesc");
}

TEST_F(AccessibilityTest, TabGoesThroughTheControlsInTheDesignedOrder)
{
    MainWindow& main = shown(new MainWindow(platform));
    EXPECT_EQ(tabOrder(main),
              "txtName1, cboMonth1, cboDate1, cboYear1, txtName2, cboMonth2, cboDate2, cboYear2, cmdProceed, cmdOpen");
    closeAll();

    ResultsWindow& resultsWindow = results();
    // tabOrder starts from the focused control, so the tab bar is focused first to fix where the
    // cycle begins.
    control<QWidget>(resultsWindow, "Tabs")->setFocus();
    EXPECT_EQ(tabOrder(resultsWindow), "Tabs, cmdPrint, cmdExit, cmdBack");

    // The report takes its profiles from the results window that is still open; the closeAll below
    // closes both.
    const Report::ReportContent content{
        {PersonDetails{"Ann", "12", "March", "1980"}, PersonDetails{"Bob", "1", "May", "2001"}},
        resultsWindow.shownProfiles()};
    ReportWindow& report = shown(new ReportWindow(platform, content));
    EXPECT_EQ(tabOrder(report), "RTB, cmdPrint, cmdSave");
    closeAll();

    ExitWindow& exit = shown(new ExitWindow(platform));
    EXPECT_EQ(tabOrder(exit),
              "cmdClose, Check1, txtName, cmdSubmit, txtEmail, txtFriendEmail, txtFriendName, txtMessage");
}

// The labels that only a screen reader reads change nothing on screen.
TEST_F(AccessibilityTest, TheUnseenLabelsLeaveTheMainWindowAsItLooks)
{
    MainWindow& window = shown(new MainWindow(platform));
    // Captured before any label is removed, then compared pixel for pixel with the window once the
    // hidden labels are gone.
    const QImage withLabels = window.grab().toImage();
    int removed = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isHidden()) {
            delete label;
            ++removed;
        }
    }
    // Four hidden labels are expected: the unseen day and year labels of both people that the
    // label test finds hidden.
    EXPECT_EQ(removed, 4);
    EXPECT_TRUE(window.grab().toImage() == withLabels);
}
