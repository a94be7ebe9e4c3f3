#include "gui/windows/ResultsWindow.h"

#include "gui/widgets/ClassicWindow.h"
#include "gui/widgets/FittedLabel.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/ReadingDrop.h"
#include "gui/windows/ProfilePage.h"
#include "gui/windows/ResultsWindowLayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr int kTabHeaderTop = twipsOf(ResultsWindowLayout::Controls, "Tabs").top;
constexpr int kPageTop = twipsOf(ResultsWindowLayout::Controls, "pages").top;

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
        size.setHeight(std::min(size.height(), Look::px(kPageTop - kTabHeaderTop)));
        return size;
    }
};

} // namespace

ResultsWindow::ResultsWindow(platform::Platform& platform, QWidget* parent)
    : QWidget(parent)
{
    ClassicWindow::setUpReadingWindow(this, "frmCoworker", Look::Colour::DarkRed);

    QMenu* fileMenu = nullptr;
    QMenuBar* menuBar = ClassicWindow::addMenuBar(this, fileMenu);
    QAction* print = ClassicWindow::addAction(fileMenu, "mnuPrint", "&Print");
    QAction* savePdf = ClassicWindow::addAction(fileMenu, "mnuSavePdf", "Save Report as P&DF...");
    QAction* back = ClassicWindow::addAction(fileMenu, "mnuBack", "&Back");
    fileMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    QAction* exit = ClassicWindow::addAction(fileMenu, "mnuExit", "E&xit");
    QAction* about = ClassicWindow::addPublisherMenus(menuBar, this, platform, "mnuHelpSep1", "mnuHelpSep2");
    connect(print, &QAction::triggered, this, &ResultsWindow::printRequested);
    connect(savePdf, &QAction::triggered, this, &ResultsWindow::pdfRequested);
    connect(back, &QAction::triggered, this, &ResultsWindow::backRequested);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(about, &QAction::triggered, this, &ResultsWindow::aboutRequested);

    QWidget* client = ClassicWindow::addClientArea(this, menuBar, ResultsWindowLayout::Client.width,
                                                   ResultsWindowLayout::Client.height);

    Banners::addForumLink(client, platform, ResultsWindowLayout::Controls, false);

    m_tabs = new TabStrip(client);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->setAccessibleName(QStringLiteral("Reading pages"));
    m_tabs->setFont(Look::verdana(8.25, true));
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    ClassicWindow::useSystemColours(m_tabs);
    m_tabs->addTab(QStringLiteral("Coworker Compatibility"));
    m_tabs->addTab(QStringLiteral("Your Career Profile"));
    m_tabs->addTab(QStringLiteral("Your Co-worker's Career Profile"));
    Look::place(m_tabs, ResultsWindowLayout::Controls);

    // The three pages lie over the strip's body; the selected tab's is shown.
    m_pages = new QStackedWidget(client);
    m_pages->setObjectName(QStringLiteral("pages"));
    Look::place(m_pages, ResultsWindowLayout::Controls);

    auto* compatibility = new QFrame(m_pages);
    compatibility->setObjectName(QStringLiteral("fraCoworkerCompatibility"));
    compatibility->setFrameShape(QFrame::NoFrame);
    Look::setBackground(compatibility, Look::Colour::DarkBrown);
    m_pairKey =
        FittedLabel::add(compatibility, QStringLiteral("lblCompatibilitySigns"), QStringLiteral("Compatibility Signs"),
                         Look::verdana(9, true), Look::Colour::Grey, false);
    Look::place(m_pairKey, ResultsWindowLayout::Controls);
    m_pairText = FittedLabel::add(compatibility, QStringLiteral("lblCompatibilityDesc"),
                                  QStringLiteral("Compatibility Desc"), Look::verdana(8.25), Look::Colour::Sand, true);
    Look::place(m_pairText, ResultsWindowLayout::Controls);
    m_pages->addWidget(compatibility);

    for (int person = 0; person < 2; ++person) {
        m_profiles[person] = new ProfilePage(person, m_pages);
        m_pages->addWidget(m_profiles[person]);
    }

    m_band = Banners::addBand(client, platform, ResultsWindowLayout::Controls);
    m_band.coBrandOffer->raise();

    QPushButton* printButton = ClassicWindow::addButton(client, "cmdPrint", "&Print");
    Look::place(printButton, ResultsWindowLayout::Controls);
    QPushButton* exitButton = ClassicWindow::addButton(client, "cmdExit", "E&xit");
    Look::place(exitButton, ResultsWindowLayout::Controls);
    QPushButton* backButton = ClassicWindow::addButton(client, "cmdBack", "&Back");
    Look::place(backButton, ResultsWindowLayout::Controls);
    connect(printButton, &QPushButton::clicked, this, &ResultsWindow::printRequested);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(backButton, &QPushButton::clicked, this, &ResultsWindow::backRequested);
    Look::pressButtonsOnEnter(this);

    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);

    // Ctrl+Tab and Ctrl+PgDn reach every page from anywhere in the window,
    // not only from the tab strip. X11 delivers Ctrl+Shift+Tab as Backtab
    // with Shift, yet the shortcut map matches that press only as
    // Ctrl+Shift+Tab; both spellings are kept.
    addTabKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    addTabKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
               -1);

    // A shown page's notice comes between the tab strip and the buttons.
    // Qt 6.4's setTabOrder passes over a widget that takes no focus, as a
    // hidden notice does, so the notices take it while the chain is made.
    for (ProfilePage* profile : m_profiles)
        profile->notice()->setFocusPolicy(Qt::TabFocus);
    setTabOrder(m_tabs, m_profiles[0]->notice());
    setTabOrder(m_profiles[0]->notice(), m_profiles[1]->notice());
    setTabOrder(m_profiles[1]->notice(), printButton);
    setTabOrder(printButton, exitButton);
    setTabOrder(exitButton, backButton);
    for (ProfilePage* profile : m_profiles)
        profile->notice()->setFocusPolicy(Qt::NoFocus);

    m_tabs->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
    ReadingDrop::acceptOn(this, [this](const QString& path) { emit readingFileDropped(path); });

    adjustSize();
    Look::centreOnScreen(this);
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::addTabKeys(const QList<QKeySequence>& keys, int step)
{
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, step] {
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) % m_tabs->count());
    });
    addAction(action);
}

void ResultsWindow::showReading(const ReadingPresenter::Presentation& presentation)
{
    for (int person = 0; person < ReadingPresenter::PersonCount; ++person) {
        if (presentation.profiles[person])
            m_profiles[person]->showProfile(*presentation.profiles[person]);
        m_profiles[person]->showNotice(presentation.notices[person]);
    }
    if (presentation.pair) {
        m_pairKey->setText(QString::fromStdString(presentation.pair->key));
        m_pairText->setText(QString::fromUtf8(presentation.pair->text));
    }
}

std::array<Report::ShownProfile, 2> ResultsWindow::shownProfiles() const
{
    return {m_profiles[0]->shownProfile(), m_profiles[1]->shownProfile()};
}

int ResultsWindow::pictureItem(int person) const
{
    return m_profiles.at(person)->pictureItem();
}

void ResultsWindow::closeForHandOver()
{
    // Hidden, not closed: the window is kept for the next reading.
    hide();
}

void ResultsWindow::startAfresh()
{
    m_tabs->setCurrentIndex(0);
    // Without a remembered focus, showing the window focuses its first
    // control, as it does for a window just built.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    Look::centreOnScreen(this);
}

void ResultsWindow::closeEvent(QCloseEvent* event)
{
    // Whether the window goes, and what shows instead, is the application's
    // to decide: an unsaved team may keep it.
    event->ignore();
    emit exitRequested();
}
