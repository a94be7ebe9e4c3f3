/*
 * Builds the team window, where people are added, changed and removed and the team's trait map and
 * pair grid are read. The tables show models owned by the TeamDocument; the form edits go through
 * the document, and its teamChanged signal brings the trait columns, the gap lines and the button
 * states up to date. Choosing exactly one row in the people table fills the form and turns Add
 * into Update; Enter in the form follows the same choice. File actions and closing are only
 * emitted as signals, so the application decides what happens. Trait column widths are measured
 * once per font and cached until a font change.
 */
#include "gui/windows/TeamWindow.h"

#include "core/ProgramInfo.h"
#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingTables.h"
#include "core/team/TeamTraits.h"
#include "gui/widgets/BirthDateList.h"
#include "gui/widgets/ClassicWindow.h"
#include "gui/widgets/LevelDelegate.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/MeasuredHeader.h"
#include "gui/widgets/PrintFailure.h"
#include "gui/widgets/ReadingDrop.h"
#include "gui/widgets/TableCopy.h"
#include "gui/widgets/PairGridModel.h"
#include "gui/widgets/PairGridView.h"
#include "gui/widgets/TeamDocument.h"
#include "gui/widgets/TeamPeopleModel.h"
#include "gui/widgets/TeamPrintout.h"
#include "gui/widgets/TraitMapModel.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScreen>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace {

// Shown at the foot of the window, centred, wrapped and white, and also used as its accessible
// name.
const char* const kFunLine =
    "This reading is for fun and team conversation, not for hiring or evaluation.";
// Shown by shownDetails when the name, once cleaned, is empty.
const char* const kNameMissing = "Please enter the person's name";
// Longer names would not fit a team file's line; the box stops well before.
constexpr int kNameBoxLength = 256;

// Bold Verdana 8.25 in the given colour; the name becomes the object name.
QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, const QColor& colour)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(Look::verdana(8.25, true));
    Look::setTextColour(label, colour);
    return label;
}

// Takes a view already made, so a subclass such as PairGridView gets the same setup; every view
// given the same headerSizes shares its header measurements.
QTableView* addView(QTableView* view, const char* name, const QString& accessibleName,
                    const std::shared_ptr<MeasuredHeader::Sizes>& headerSizes)
{
    view->setObjectName(QLatin1String(name));
    MeasuredHeader::install(view, headerSizes);
    view->setAccessibleName(accessibleName);
    view->setFont(Look::verdana(8.25));
    ClassicWindow::useSystemColours(view);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control, as in the rest of the program.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    // Rows as high as a line of text needs, so more people show at once.
    const int rowHeight = QFontMetrics(view->font()).height() + Look::px(120);
    view->verticalHeader()->setMinimumSectionSize(rowHeight);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    return view;
}

// A page of the team's tabs, its controls one above the other.
QWidget* addPage(const char* name)
{
    // Made without a parent: QTabWidget::addTab takes the page over.
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    Look::setBackground(page, Look::Colour::DarkBrown);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(Look::px(90), Look::px(90), Look::px(90), Look::px(90));
    return page;
}

// Names down the side: as high as the rows, cut short with an ellipsis.
void fixNameColumn(QTableView* view)
{
    // Fixed sections keep every row at the default height that addView set.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setMaximumWidth(Look::px(3000));
    view->verticalHeader()->setTextElideMode(Qt::ElideRight);
}

} // namespace

TeamWindow::TeamWindow(platform::Platform& platform, TeamDocument& document, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_document(document)
{
    setObjectName(QStringLiteral("frmTeam"));
    // Called before filePathChanged is connected, so the window has its "[*]" title from the
    // start.
    showTitle();
    setWindowIcon(Look::programIcon());
    setFont(Look::verdana(8.25));
    Look::setBackground(this, Look::Colour::DarkBrown);

    QMenu* fileMenu = nullptr;
    // buildMenus looks the File menu up again by its object name, "mnuFile".
    QMenuBar* menuBar = ClassicWindow::addMenuBar(this, fileMenu);
    buildMenus(menuBar);

    auto* layout = new QVBoxLayout(this);
    // A layout's menu bar sits at the top of the widget, outside the margins set below.
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(Look::px(180), Look::px(120), Look::px(180), Look::px(120));
    layout->setSpacing(Look::px(120));

    // The people on the left, the person being edited on the right.
    auto* top = new QHBoxLayout;
    top->setSpacing(Look::px(180));
    auto* peopleColumn = new QVBoxLayout;
    peopleColumn->setSpacing(Look::px(45));
    QLabel* peopleLabel = addLabel(this, "lblPeople", QStringLiteral("&People"), Look::Colour::Silver);
    m_people = addView(new QTableView(this), "grdPeople", QStringLiteral("People"), m_headerSizes);
    m_people->setModel(m_document.peopleModel());
    m_people->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows for copying; one of them alone is the person edited.
    m_people->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TableCopy::install(m_people);
    // Names are a column of the model, so no row header is needed.
    m_people->verticalHeader()->setVisible(false);
    m_people->horizontalHeader()->setStretchLastSection(true);
    // Name and birth date get fixed starting widths; the last column stretches to fill.
    m_people->horizontalHeader()->resizeSection(TeamPeopleModel::Name, Look::px(2600));
    m_people->horizontalHeader()->resizeSection(TeamPeopleModel::BirthDate, Look::px(2100));
    peopleLabel->setBuddy(m_people);
    peopleColumn->addWidget(peopleLabel);
    peopleColumn->addWidget(m_people);
    top->addLayout(peopleColumn, 1);
    // Stretch 0 and top alignment: the form keeps its own size and the people table takes the rest
    // of the width.
    top->addWidget(buildPersonFrame(), 0, Qt::AlignTop);
    // The top part gets two parts of the spare height to the tabs' three.
    layout->addLayout(top, 2);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabTeam"));
    m_tabs->setAccessibleName(QStringLiteral("Team pages"));
    m_tabs->tabBar()->setAccessibleName(m_tabs->accessibleName());
    m_tabs->setFont(Look::verdana(8.25, true));
    ClassicWindow::useSystemColours(m_tabs);
    // Traits is page 0 and Pairs page 1; startAfresh returns to page 0.
    m_tabs->addTab(buildTraitsPage(), QStringLiteral("Traits"));
    m_tabs->addTab(buildPairsPage(), QStringLiteral("Pairs"));
    layout->addWidget(m_tabs, 3);

    QLabel* fun = addLabel(this, "lblFun", QString::fromUtf8(kFunLine), Qt::white);
    fun->setAlignment(Qt::AlignHCenter);
    fun->setWordWrap(true);
    fun->setAccessibleName(fun->text());
    layout->addWidget(fun);

    // The selection, not the current row: Qt moves the current row before it
    // selects the row.
    connect(m_people->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TeamWindow::showChosenPerson);
    // openPair ignores cells that are not pairs, such as a person set against themself.
    connect(m_pairs, &QAbstractItemView::activated, this, &TeamWindow::openPair);
    // Any change in the document refreshes the window; the modified flag drives the "*" shown in
    // place of "[*]".
    connect(&m_document, &TeamDocument::teamChanged, this, &TeamWindow::teamChanged);
    connect(&m_document, &TeamDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_document, &TeamDocument::filePathChanged, this, &TeamWindow::showTitle);

    // Escape closes, as it closes a dialog; Ctrl+Tab and Ctrl+PgDn turn the
    // pages from anywhere in the window, not only from the tab strip.
    auto* escape = new QAction(this);
    // close() goes through closeEvent, so Escape only asks the application to close.
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    // Adding count keeps the left operand non-negative, since C++ % keeps the sign: with two
    // pages, from 0 a step of -1 gives (0 - 1 + 2) % 2 = 1.
    const auto addPageKeys = [this](const QList<QKeySequence>& keys, int step) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, step] {
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) % m_tabs->count());
        });
        addAction(action);
    };
    addPageKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    addPageKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1);

    Look::pressButtonsOnEnter(this);
    // Keyboard order: the people table, name, month, day, year, Add, Update, Remove, then the
    // pages.
    setTabOrder(m_people, m_name);
    setTabOrder(m_name, m_month);
    setTabOrder(m_month, m_day);
    setTabOrder(m_day, m_year);
    setTabOrder(m_year, m_add);
    setTabOrder(m_add, m_update);
    setTabOrder(m_update, m_remove);
    setTabOrder(m_remove, m_tabs);

    // Enter in any of these four boxes is caught by eventFilter.
    for (QWidget* box : std::initializer_list<QWidget*>{m_name, m_month, m_day, m_year})
        box->installEventFilter(this);
    ReadingDrop::acceptOn(this, [this](const QString& path) { emit fileDropped(path); });

    // Run once all widgets exist, to fill the gap lines, column widths and button states for the
    // team the document already holds.
    teamChanged();
    setWindowModified(m_document.isModified());
    // m_placed is still false here, so the default size is used.
    fitToScreen();
    m_name->setFocus();
}

void TeamWindow::fitToScreen()
{
    // A window not yet shown may have no screen; with no primary screen either, only the default
    // sizes are set.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QSize size(Look::px(15600), Look::px(10500));
    QSize minimum(Look::px(9000), Look::px(6600));
    if (!screen) {
        setMinimumSize(minimum);
        resize(size);
        return;
    }
    // Within the screen's free area at any scale, with room for the frame and
    // title bar the window manager adds, so the title bar and the menu are
    // always on screen.
    const QRect available = screen->availableGeometry();
    // Guessed frame the window manager adds, deeper at the top for the title bar.
    const QMargins frame(Look::px(120), Look::px(450), Look::px(120), Look::px(120));
    const QSize room = available.size().shrunkBy(frame);
    // Once shown, the window keeps the size the user gave it where it fits.
    if (m_placed)
        size = this->size();
    m_placed = true;
    // Both sizes are capped per side by the room: with room 900×600 px, a 1040×700 size becomes
    // 900×600, and the minimum never ends up above the size.
    size = size.boundedTo(room);
    minimum = minimum.boundedTo(room);
    setMinimumSize(minimum);
    resize(size);
    // The window with its frame is centred on the free area, then pushed right and down so its
    // top-left corner, and so the title bar, never lies above or left of it.
    QRect outer(QPoint(), size.grownBy(frame));
    outer.moveCenter(available.center());
    outer.moveTopLeft(QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    move(outer.topLeft());
}

// Returning true keeps the Enter press from the box itself; every other event goes on as usual.
bool TeamWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the person form adds the person it holds, or updates the
    // person being edited: what the default button shows.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter counts as Enter; Shift, Ctrl or Alt with it do not.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (chosenRow() >= 0)
                updatePerson();
            else
                addPerson();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only one person chosen lets Update and Remove work; Add stays on while the team has room.
void TeamWindow::showChoice()
{
    const bool chosen = chosenRow() >= 0;
    m_update->setEnabled(chosen);
    m_remove->setEnabled(chosen);
    m_add->setEnabled(!team().full());
    // The default button drawn matches what Enter in the form does in eventFilter.
    m_add->setDefault(!chosen);
    m_update->setDefault(chosen);
}

TeamWindow::~TeamWindow() = default;

const Team& TeamWindow::team() const
{
    return m_document.team();
}

void TeamWindow::showTitle()
{
    // The file's name, and "*" while the team holds unsaved changes.
    QString title = QString::fromUtf8(ProgramInfo::kWindowCaption) + QStringLiteral(" - Team Reading");
    if (!m_document.filePath().isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(m_document.filePath()).fileName();
    // "[*]" is where Qt shows "*" while the window is modified; with a file "team.dat" the title
    // ends "- Team Reading - team.dat[*]".
    setWindowTitle(title + QStringLiteral("[*]"));
}

void TeamWindow::buildMenus(QMenuBar* menuBar)
{
    QMenu* fileMenu = menuBar->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QAction* newTeam = ClassicWindow::addAction(fileMenu, "mnuNewTeam", "&New Team");
    QAction* open = ClassicWindow::addAction(fileMenu, "mnuOpenTeam", "&Open Team...");
    QAction* save = ClassicWindow::addAction(fileMenu, "mnuSaveTeam", "&Save Team");
    QAction* saveAs = ClassicWindow::addAction(fileMenu, "mnuSaveTeamAs", "Save Team &As...");
    QAction* import = ClassicWindow::addAction(fileMenu, "mnuImport", "&Import...");
    fileMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    QAction* print = ClassicWindow::addAction(fileMenu, "mnuPrint", "&Print");
    QAction* pdf = ClassicWindow::addAction(fileMenu, "mnuSavePdf", "Save as P&DF...");
    fileMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));
    QAction* close = ClassicWindow::addAction(fileMenu, "mnuClose", "&Close");
    // New, Open and Save take the platform's standard shortcuts; the others have only mnemonics.
    newTeam->setShortcut(QKeySequence::New);
    open->setShortcut(QKeySequence::Open);
    save->setShortcut(QKeySequence::Save);
    connect(newTeam, &QAction::triggered, this, &TeamWindow::newTeamRequested);
    connect(open, &QAction::triggered, this, &TeamWindow::openTeamRequested);
    connect(save, &QAction::triggered, this, &TeamWindow::saveTeamRequested);
    connect(saveAs, &QAction::triggered, this, &TeamWindow::saveTeamAsRequested);
    connect(import, &QAction::triggered, this, &TeamWindow::importRequested);
    // Print is handled here; the other actions only emit requests.
    connect(print, &QAction::triggered, this, &TeamWindow::print);
    connect(pdf, &QAction::triggered, this, &TeamWindow::pdfRequested);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

QWidget* TeamWindow::buildPersonFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Person"), this);
    frame->setObjectName(QStringLiteral("fraPerson"));
    frame->setFont(Look::verdana(9, true));
    Look::setBackground(frame, Look::Colour::DarkBrown);
    Look::setTextColour(frame, Look::Colour::Silver);

    // Column 0 holds the right-aligned labels, column 1 the controls.
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(Look::px(120));
    grid->setVerticalSpacing(Look::px(120));

    QLabel* nameLabel = addLabel(frame, "lblName", QStringLiteral("&Name"), Look::Colour::Silver);
    m_name = new QLineEdit(frame);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setAccessibleName(QStringLiteral("Name"));
    m_name->setFont(Look::verdana(8.25));
    // Typing stops at kNameBoxLength characters.
    m_name->setMaxLength(kNameBoxLength);
    ClassicWindow::useSystemColours(m_name);
    nameLabel->setBuddy(m_name);

    QLabel* birthLabel = addLabel(frame, "lblBirthDay", QStringLiteral("Birth &Day"), Look::Colour::Silver);
    m_month = BirthDateList::add(frame, "cboMonth", QStringLiteral("Birth month"), ReadingInput::monthItems());
    m_day = BirthDateList::add(frame, "cboDate", QStringLiteral("Birth day"), ReadingInput::dayItems());
    m_year = BirthDateList::add(frame, "cboYear", QStringLiteral("Birth year"), ReadingInput::yearItems());
    birthLabel->setBuddy(m_month);
    // On Linux Qt publishes a list's shown item as its name and leaves what it
    // holds to the labels that label it: the day and the year, which have no
    // label on screen, each get one that is never shown.
    for (const auto& [list, name, caption] : {std::tuple{m_day, "lblDay", "Birth day"},
                                              std::tuple{m_year, "lblYear", "Birth year"}}) {
        // Hidden, yet still the list's buddy, so a screen reader can name the list.
        auto* unseen = new QLabel(QString::fromUtf8(caption), frame);
        unseen->setObjectName(QLatin1String(name));
        unseen->setBuddy(list);
        unseen->hide();
    }

    auto* dates = new QHBoxLayout;
    dates->setSpacing(Look::px(120));
    // Month gets twice the width of day and year.
    dates->addWidget(m_month, 2);
    dates->addWidget(m_day, 1);
    dates->addWidget(m_year, 1);

    m_add = ClassicWindow::addButton(frame, "cmdAdd", "&Add");
    m_update = ClassicWindow::addButton(frame, "cmdUpdate", "&Update");
    m_remove = ClassicWindow::addButton(frame, "cmdRemove", "&Remove");
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Look::px(120));
    for (QPushButton* button : {m_add, m_update, m_remove}) {
        button->setFont(Look::verdana(8.25, true));
        button->setMinimumWidth(Look::px(1005));
        buttons->addWidget(button);
    }
    connect(m_add, &QPushButton::clicked, this, &TeamWindow::addPerson);
    connect(m_update, &QPushButton::clicked, this, &TeamWindow::updatePerson);
    connect(m_remove, &QPushButton::clicked, this, &TeamWindow::removePerson);

    grid->addWidget(nameLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(birthLabel, 1, 0, Qt::AlignRight);
    grid->addLayout(dates, 1, 1);
    grid->addLayout(buttons, 2, 1);
    // Wide enough for three buttons of at least 1005 each with their spacing.
    frame->setMinimumWidth(Look::px(5000));
    return frame;
}

QWidget* TeamWindow::buildTraitsPage()
{
    auto* page = addPage("pageTraits");
    // addPage always gives the page a QVBoxLayout, which this cast depends on.
    auto* layout = static_cast<QVBoxLayout*>(page->layout());

    m_traits = addView(new QTableView(page), "grdTraits", QStringLiteral("Trait map"), m_headerSizes);
    m_traits->setModel(m_document.traitModel());
    m_traits->setItemDelegate(new LevelDelegate(TraitMapModel::LevelRole, TraitMapModel::CountRowRole, m_traits));
    m_traits->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TableCopy::install(m_traits);
    fixNameColumn(m_traits);
    // Needs m_traits set; it does not touch m_gaps, which is made next.
    fitTraitColumns();
    layout->addWidget(m_traits, 1);

    // Empty until teamChanged fills it; hidden while there are no gap lines.
    m_gaps = addLabel(page, "lblGaps", QString(), Look::Colour::Silver);
    m_gaps->setAccessibleName(QStringLiteral("Traits nobody is at level 3 for"));
    m_gaps->setWordWrap(true);
    // Focusable, so a keyboard or screen-reader user reaches the lines too.
    m_gaps->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_gaps->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_gaps);
    return page;
}

QWidget* TeamWindow::buildPairsPage()
{
    auto* page = addPage("pagePairs");
    auto* layout = static_cast<QVBoxLayout*>(page->layout());

    // The PairGridView is set up like the other tables by addView.
    m_pairs = addView(new PairGridView(page), "grdPairs", QStringLiteral("Pairs"), m_headerSizes);
    m_pairs->setModel(m_document.pairModel());
    fixNameColumn(m_pairs);
    m_pairs->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pairs->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // Each cell holds the two signs and, under them, the pair's gist: two
    // lines, wide enough for most gists (the tooltip holds each whole).
    const QFontMetrics metrics(m_pairs->font());
    // The sample gist sets the width of every column; longer gists are elided.
    m_pairs->horizontalHeader()->setDefaultSectionSize(
        metrics.horizontalAdvance(QStringLiteral("Two keepers of a budget; one also")) + Look::px(180));
    // Two text lines, the signs and the gist, plus padding.
    const int rowHeight = metrics.height() * 2 + Look::px(120);
    m_pairs->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_pairs->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_pairs->setTextElideMode(Qt::ElideRight);
    layout->addWidget(m_pairs, 1);

    QLabel* hint = addLabel(page, "lblPairsHint",
                            QStringLiteral("Double-click a pair, or choose it and press Enter, to open its reading. "
                                           "The row's person is \"you\"."),
                            Look::Colour::Silver);
    hint->setWordWrap(true);
    hint->setAccessibleName(hint->text());
    layout->addWidget(hint);
    return page;
}

void TeamWindow::fitTraitColumns()
{
    // Fixed widths from the captions: measuring every cell of 200 rows would
    // cost more than the whole window. Every team change sets them again, from
    // captions measured once per font.
    if (m_traitColumnWidths.empty()) {
        // The header and the cells may use different fonts, so each is measured with its own.
        const QFontMetrics header(m_traits->horizontalHeader()->font());
        const QFontMetrics cell(m_traits->font());
        // The number and the bars beside it.
        const int cellWidth = cell.horizontalAdvance(QStringLiteral("0 ")) + cell.height() * 2;
        for (const std::string_view name : ReadingTables::TraitNames) {
            const int captionWidth = header.horizontalAdvance(QString::fromUtf8(name));
            // Each column is as wide as the wider of its caption and its cell, plus padding: a
            // caption of 80 px and cells of 40 px give 80 plus the padding.
            m_traitColumnWidths.push_back(std::max(captionWidth, cellWidth) + Look::px(180));
        }
    }
    m_traits->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Assumes TraitNames has TraitCount entries; at() throws if the cache holds fewer.
    for (int trait = 0; trait < ReadingTables::TraitCount; ++trait)
        m_traits->horizontalHeader()->resizeSection(trait, m_traitColumnWidths.at(static_cast<std::size_t>(trait)));
}

// Runs after each add, update, remove or load, and once from the constructor.
void TeamWindow::teamChanged()
{
    m_headerSizes->startRound();
    fitTraitColumns();

    QStringList gaps;
    for (const std::string& line : TeamTraits::gapLines(team()))
        gaps << QString::fromStdString(line);
    // One gap per line; the label vanishes when the team has none.
    m_gaps->setText(gaps.join(QLatin1Char('\n')));
    m_gaps->setVisible(!gaps.isEmpty());

    // The team's size may have changed, so Add's state is checked again.
    showChoice();
}

void TeamWindow::choosePerson(int row)
{
    // Any row outside the team, such as -1, clears the choice; a valid row is selected and made
    // current, which fills the form through showChosenPerson.
    if (row >= 0 && row < static_cast<int>(team().size())) {
        m_people->selectRow(row);
        m_people->setCurrentIndex(m_document.peopleModel()->index(row, 0));
    } else {
        m_people->clearSelection();
        m_people->setCurrentIndex({});
    }
}

int TeamWindow::chosenRow() const
{
    const QModelIndexList rows = m_people->selectionModel()->selectedRows();
    // Zero or several rows selected both give -1.
    return rows.size() == 1 ? rows.front().row() : -1;
}

void TeamWindow::showChosenPerson()
{
    const int row = chosenRow();
    // Called even with nobody chosen, so the buttons follow the selection; the form then keeps
    // what it holds.
    showChoice();
    if (row < 0)
        return;
    const PersonDetails& details = team().person(static_cast<std::size_t>(row)).details;
    m_name->setText(QString::fromStdString(details.name));
    BirthDateList::select(m_month, details.month);
    BirthDateList::select(m_day, details.day);
    BirthDateList::select(m_year, details.year);
}

bool TeamWindow::shownDetails(PersonDetails& details)
{
    // details is overwritten even when false is returned; the dates are the shown texts of the
    // three lists.
    details = PersonDetails{.name = Team::cleanName(m_name->text().toStdString()),
                            .day = m_day->currentText().toStdString(),
                            .month = m_month->currentText().toStdString(),
                            .year = m_year->currentText().toStdString()};
    if (!details.name.empty())
        return true;
    m_platform.messageBox(this, QString::fromUtf8(kNameMissing), platform::Icon::Stop, platform::Buttons::Ok);
    m_name->setFocus();
    return false;
}

void TeamWindow::addPerson()
{
    PersonDetails details;
    if (!shownDetails(details))
        return;
    // A refused add is reported as a full team.
    if (!m_document.add(details)) {
        m_platform.messageBox(this, QString::fromStdString(Team::message(Team::Problem::TeamFull)), platform::Icon::Stop, platform::Buttons::Ok);
        return;
    }
    // Ready for the next person: nobody chosen, so the form is for a new one.
    m_people->scrollToBottom();
    // Deselects and blanks the form, so the next Enter adds again.
    clearForm();
}

void TeamWindow::updatePerson()
{
    const int row = chosenRow();
    PersonDetails details;
    // Does nothing unless exactly one row is chosen and the name is given.
    if (row < 0 || !shownDetails(details))
        return;
    m_document.update(row, details);
}

void TeamWindow::removePerson()
{
    const int row = chosenRow();
    // A refused remove leaves the choice as it was.
    if (row < 0 || !m_document.remove(row))
        return;
    // The next row takes the removed one's place: removing row 4 of 5 chooses row 3; removing the
    // only person gives -1, which clears the choice.
    choosePerson(std::min(row, static_cast<int>(team().size()) - 1));
    if (team().empty())
        m_name->setFocus();
}

void TeamWindow::openPair(const QModelIndex& index)
{
    if (!PairGridModel::isPair(index))
        return;
    // The row's person comes first, as "you"; the column's person is the other.
    emit pairReadingRequested(team().person(static_cast<std::size_t>(index.row())).details,
                              team().person(static_cast<std::size_t>(index.column())).details);
}

void TeamWindow::print()
{
    // The standard print dialog, in landscape to begin with: twelve trait
    // columns and the names fit across the page.
    const std::unique_ptr<QTextDocument> document =
        TeamPrintout::compose(team(), TeamPrintout::titleFor(m_document.filePath()));
    const platform::PrintResult result =
        m_platform.printDocumentWithDialog(*document, platform::PageOrientation::Landscape, this);
    // Every result but NotPrinted ends here; only NotPrinted offers the PDF.
    if (result != platform::PrintResult::NotPrinted)
        return;
    if (PrintFailure::offerPdf(m_platform, this))
        emit pdfRequested();
}

void TeamWindow::closeForHandOver()
{
    // Hidden, not closed, so it skips closeEvent and keeps its state.
    hide();
}

void TeamWindow::clearForm()
{
    // Deselected first, so the selection change does not fill the form again after it is blanked.
    choosePerson(-1);
    m_name->clear();
    for (QComboBox* list : {m_month, m_day, m_year})
        list->setCurrentIndex(0);
    m_name->setFocus();
}

void TeamWindow::startAfresh()
{
    clearForm();
    m_tabs->setCurrentIndex(0);
    // m_placed is set by now, so the user's size is kept and the window is centred again.
    fitToScreen();
}

void TeamWindow::closeEvent(QCloseEvent* event)
{
    // Whether it closes (and what happens to unsaved changes) is the
    // application's to decide.
    event->ignore();
    emit closeRequested();
}

void TeamWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_traitColumnWidths.clear();
    QWidget::changeEvent(event);
}
