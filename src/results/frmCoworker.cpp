/*
 * Builds the results window: a three-tab strip with three stacked pages for the compatibility
 * reading and both career profiles, whose labels FillResultsWindow overwrites with the reading.
 * The pages are not owned by the strip; Tabs_Click raises the page of the current tab. Print opens
 * a modal frmSave that reads this window's labels. Back sets blnHandingOver before closing, so
 * closeEvent shows the main window without running the exit sequence; every other close runs it
 * unless the application is already quitting.
 */
#include "results/frmCoworker.h"

#include "app/Application.h"
#include "app/LinkLabel.h"
#include "app/Look.h"
#include "app/WindowHabits.h"
#include "reading/modCoworkerCompatibility.h"
#include "report/frmSave.h"
#include "results/FittedLabel.h"
#include "results/SignImageList.h"
#include "results/SignPictureBox.h"
#include "web/Branding.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace {

using modCoworkerCompatibility::TraitCount;

// One career paragraph plus one sentence per trait: the person's block of lblLabel and lblDisplay
// rows.
constexpr int kPersonRows = 1 + TraitCount;
constexpr int kDesignPictureItem = 11; // Aquarius
constexpr int kTabHeaderTop = 360;
// The gap between the strip's top and the pages' top is the tab header row that TabStrip keeps its
// tabs within.
constexpr int kPageTop = 650;

// Trait name widths in twips, in TraitIndex order.
constexpr std::array<int, TraitCount> kTraitNameWidths{1020, 510, 1170, 1200, 1020, 1395,
                                                       855,  1500, 1170, 1275, 765,  840};

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The tab headers stay within the strip's header row, so that the pages laid
// over the strip's body never cover them.
class TabStrip final : public QTabBar {
public:
    explicit TabStrip(QWidget* parent)
        : QTabBar(parent)
    {
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        // Caps the tab height at that header gap, so a style with taller tabs cannot reach under
        // the pages.
        size.setHeight(std::min(size.height(), Look::Px(kPageTop - kTabHeaderTop)));
        return size;
    }
};

// Every page gets the same rectangle; only the most recently raised one is seen.
QFrame* AddPage(QWidget* parent, const char* name)
{
    auto* page = new QFrame(parent);
    page->setObjectName(QLatin1String(name));
    page->setFrameShape(QFrame::NoFrame);
    Look::SetBackground(page, Look::Colour::DarkBrown);
    Look::Place(page, 0, kPageTop, 9800, 5955);
    return page;
}

// Every text control is a FittedLabel, so long reading text is drawn smaller instead of being cut
// off; wrapping is on only for paragraphs and sentences.
FittedLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                      const QColor& colour, bool wrap)
{
    auto* label = new FittedLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::SetTextColour(label, colour);
    return label;
}

// Gives names such as lblDisplay_14 that match the control's array index.
QString Indexed(const char* name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

} // namespace

frmCoworker::frmCoworker(Application& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    WindowHabits::SetUpReadingWindow(this, "frmCoworker", Look::Colour::DarkRed);
    platform::Platform& platform = m_app.platform();

    menuBar = WindowHabits::AddMenuBar(this, mnuFile);
    mnuPrint = WindowHabits::AddAction(mnuFile, "mnuPrint", "&Print");
    mnuBack = WindowHabits::AddAction(mnuFile, "mnuBack", "&Back");
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    mnuExit = WindowHabits::AddAction(mnuFile, "mnuExit", "E&xit");
    // mnuAbout is not assigned elsewhere in this constructor, so its connect below must stay after
    // this call.
    WindowHabits::AddPublisherMenus(*this, menuBar, this, platform, "mnuHelpSep1", "mnuHelpSep2");

    connect(mnuPrint, &QAction::triggered, this, &frmCoworker::cmdPrint_Click);
    connect(mnuBack, &QAction::triggered, this, &frmCoworker::cmdBack_Click);
    connect(mnuExit, &QAction::triggered, this, &frmCoworker::cmdExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmCoworker::mnuAbout_Click);

    // All controls below are placed on this client area under the menu bar.
    client = WindowHabits::AddClientArea(this, menuBar, 9795, 7515);

    Label14 = Branding::AddForumLabel(client, platform, {202, 30, 9390, 195}, false);

    Tabs = new TabStrip(client);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setAccessibleName(QStringLiteral("Reading pages"));
    Tabs->setFont(Look::Verdana(8.25, true));
    Tabs->setExpanding(false);
    Tabs->setFocusPolicy(Qt::StrongFocus);
    WindowHabits::UseSystemColours(Tabs);
    Tabs->addTab(QStringLiteral("Coworker Compatibility"));
    Tabs->addTab(QStringLiteral("Your Career Profile"));
    Tabs->addTab(QStringLiteral("Your Co-worker's Career Profile"));
    // The strip is given the full page height, but the pages are created later on the same parent
    // and so lie above it, leaving only the header row visible.
    Look::Place(Tabs, 0, kTabHeaderTop, 9800, 6200);

    // The three pages lie exactly on top of each other over the strip's body.
    fraCoworkerCompatibility = AddPage(client, "fraCoworkerCompatibility");
    fraCareerProfile[0] = AddPage(client, "fraCareerProfile_0");
    fraCareerProfile[1] = AddPage(client, "fraCareerProfile_1");

    lblCompatibilitySigns = AddLabel(fraCoworkerCompatibility, QStringLiteral("lblCompatibilitySigns"),
                                     QStringLiteral("Compatibility Signs"), Look::Verdana(9, true),
                                     Look::Colour::Grey, false);
    Look::Place(lblCompatibilitySigns, 180, 270, 1905, 210);
    lblCompatibilityDesc = AddLabel(fraCoworkerCompatibility, QStringLiteral("lblCompatibilityDesc"),
                                    QStringLiteral("Compatibility Desc"), Look::Verdana(8.25), Look::Colour::Sand,
                                    true);
    Look::Place(lblCompatibilityDesc, 180, 720, 9375, 4815);

    const QString capricorn = Text(modCoworkerCompatibility::CareerParagraphs[*modCoworkerCompatibility::FindSign("Capricorn")]);
    const std::array<QString, 2> designSentence{
        QStringLiteral("You may not be very determined to achieve your goals."),
        QStringLiteral("You will be motivated only if you know it is feasible."),
    };
    for (int person = 0; person < 2; ++person) {
        QFrame* page = fraCareerProfile[person];
        // First row of this person's block: 0 for the user, 13 for the coworker.
        const int p = person * kPersonRows;
        lblLabel[p] = AddLabel(page, Indexed("lblLabel", p), QStringLiteral("Your Career Profile"),
                               Look::Verdana(8.25, true), Look::Colour::Grey, false);
        Look::Place(lblLabel[p], 180, 270, 1875, 195);
        lblDisplay[p] = AddLabel(page, Indexed("lblDisplay", p), capricorn, Look::Verdana(8.25), Look::Colour::Sand,
                                 true);
        Look::Place(lblDisplay[p], 180, 480, 6240, 2640);

        auto* picture = new SignPictureBox(kDesignPictureItem, page);
        picture->setObjectName(Indexed("picSunSign", person));
        Look::Place(picture, 6585, 480, 3000, 3000);
        picSunSign[person] = picture;

        lblSunSign[person] = AddLabel(page, Indexed("lblSunSign", person), QStringLiteral("Element"),
                                      Look::Verdana(14.25, true), Look::Colour::Grey, false);
        lblSunSign[person]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Look::Place(lblSunSign[person], 7410, 120, 1350, 345);

        const int sentenceWidth = person == 0 ? 4800 : 4440;
        for (int trait = 0; trait < TraitCount; ++trait) {
            // Traits 0 to 5 go in the left column and 6 to 11 in the right, 390 apart; trait 7 has
            // left 4950 and top 3870, its sentence 195 lower.
            const int left = trait < 6 ? 60 : 4950;
            const int top = 3480 + 390 * (trait % 6);
            // Same numbering as DisplayIndex: person 1, trait 7 gives row 21.
            const int n = p + trait + 1;
            lblLabel[n] = AddLabel(page, Indexed("lblLabel", n), Text(modCoworkerCompatibility::TraitNames[trait]),
                                   Look::Verdana(8.25, true), Look::Colour::Grey, false);
            Look::Place(lblLabel[n], left, top, kTraitNameWidths[trait], 195);
            lblDisplay[n] = AddLabel(page, Indexed("lblDisplay", n), designSentence[person], Look::Verdana(8.25),
                                     Look::Colour::Sand, true);
            Look::Place(lblDisplay[n], left, top + 195, sentenceWidth, 195);
        }
    }

    const Branding::Band band =
        Branding::AddBand(client, platform, {0, 6650, 6585, 855}, {120, 165, 6345, 615}, {120, 165, 6345, 615});
    fraFullBrand = band.fraFullBrand;
    lblCobrand = band.lblCobrand;
    lblFullBrand = band.lblFullBrand;
    // lblCobrand shares its rectangle with lblFullBrand and is raised so it is drawn above it.
    lblCobrand->raise();

    cmdPrint = WindowHabits::AddButton(client, "cmdPrint", "&Print");
    Look::Place(cmdPrint, 6650, 6840, 1005, 345);
    cmdExit = WindowHabits::AddButton(client, "cmdExit", "E&xit");
    Look::Place(cmdExit, 7700, 6840, 1005, 345);
    cmdBack = WindowHabits::AddButton(client, "cmdBack", "&Back");
    Look::Place(cmdBack, 8765, 6840, 1005, 345);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCoworker::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCoworker::cmdExit_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmCoworker::cmdBack_Click);
    Look::PressButtonsOnEnter(this);

    // Changing the tab from the mouse, keyboard or the shortcuts below raises the matching page.
    connect(Tabs, &QTabBar::currentChanged, this, &frmCoworker::Tabs_Click);
    // A click on the selected tab brings its page to the front again.
    connect(Tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == Tabs->currentIndex())
            Tabs_Click();
    });

    // Ctrl+Tab and Ctrl+PgDn reach every page from anywhere in the window,
    // not only from the tab strip.
    const auto addTabKeys = [this](const QList<QKeySequence>& keys, int step) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, step] { Tabs->setCurrentIndex((Tabs->currentIndex() + step + Tabs->count()) % Tabs->count()); });
        addAction(action);
    };
    addTabKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Ctrl+Shift+Tab arrives as Backtab, so that key is listed instead of Tab.
    addTabKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1);

    setTabOrder(Tabs, cmdPrint);
    setTabOrder(cmdPrint, cmdExit);
    setTabOrder(cmdExit, cmdBack);

    // Runs before adjustSize and centring so the window is measured and centred with its first
    // page in front.
    Form_Load();

    adjustSize();
    Look::CentreOnScreen(this);
}

frmCoworker::~frmCoworker() = default;

void frmCoworker::Form_Load()
{
    // The first addTab already made index 0 current, so this may not emit currentChanged; the page
    // is raised directly.
    Tabs->setCurrentIndex(0);
    fraCoworkerCompatibility->raise();
}

void frmCoworker::Tabs_Click()
{
    // One-based as on the tabs; any other index, including -1 with no tab, raises the coworker's
    // page.
    const int selected = Tabs->currentIndex() + 1;
    if (selected == 1)
        fraCoworkerCompatibility->raise();
    else if (selected == 2)
        fraCareerProfile[0]->raise();
    else
        fraCareerProfile[1]->raise();
}

void frmCoworker::ShowSignPicture(int person, int item)
{
    // The cast holds because every picSunSign entry is created as a SignPictureBox in the
    // constructor.
    static_cast<SignPictureBox*>(picSunSign.at(person))->setItem(item);
}

int frmCoworker::SignPictureItem(int person) const
{
    return static_cast<const SignPictureBox*>(picSunSign.at(person))->item();
}

void frmCoworker::cmdPrint_Click()
{
    // The report window may delete itself on closing; the guard sees that.
    QPointer<frmSave> report = new frmSave(m_app, *this, this);
    // Modal: the report is composed from this window's labels while it stays open.
    report->exec();
    delete report;
}

void frmCoworker::cmdBack_Click()
{
    // Set before close so closeEvent skips the exit sequence; the main window is shown first so
    // the application always has a window up.
    blnHandingOver = true;
    m_app.showMainWindow();
    close();
}

void frmCoworker::cmdExit_Click()
{
    // Goes through closeEvent, which runs the exit sequence.
    close();
}

void frmCoworker::mnuAbout_Click()
{
    WindowHabits::ShowAbout(m_app.platform(), this);
}

void frmCoworker::closeEvent(QCloseEvent* event)
{
    // Closing is never refused.
    event->accept();
    // The quitting check keeps the exit sequence from running again while the application itself
    // is closing windows.
    if (!blnHandingOver && !m_app.isQuitting())
        m_app.RunExitSequence();
}
