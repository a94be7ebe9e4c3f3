/*
 * Builds the input window, which takes two people's names and birth dates, and turns its actions
 * into signals for the application: compatibility, opening a saved reading, About, team reading,
 * exit and a dropped reading file. Controls come from the ClassicWindow helpers and are placed by
 * object name from MainWindowLayout. The two details frames differ only by the suffix 1 or 2 on
 * their names, which selects their entries in the table. The window never leaves by itself:
 * closeEvent turns a close into exitRequested unless m_handingOver is set. closeForHandOver only
 * hides the window, so startAfresh and loadDetails can reuse the one instance.
 */
#include "gui/windows/MainWindow.h"

#include "core/reading/ReadingInput.h"
#include "gui/widgets/BirthDateList.h"
#include "gui/widgets/ClassicWindow.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/ReadingDrop.h"
#include "gui/windows/MainWindowLayout.h"
#include "platform/Platform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>

#include <tuple>

namespace {

const char* const kIntroCaption =
    "Are you a good colleague in your work place? Do you make a good boss? Or do you sneak behind "
    "people's backs? Know more about your Career Profile and Compatibility with your office "
    "colleagues with this software!";

// Makes a bold 8.25-point Verdana label in the given colour but does not place it. Each caller
// places it after any changes to alignment or wrapping.
QLabel* addLabel(QWidget* parent, const char* name, const char* caption, const QColor& colour)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(Look::verdana(8.25, true));
    Look::setTextColour(label, colour);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, double points)
{
    QPushButton* button = ClassicWindow::addButton(parent, name, caption);
    button->setFont(Look::verdana(points, true));
    return button;
}

} // namespace

MainWindow::MainWindow(platform::Platform& platform, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
{
    ClassicWindow::setUpReadingWindow(this, "frmMain", Look::Colour::DarkBrown);

    QMenu* fileMenu = nullptr;
    // addMenuBar fills fileMenu through the reference, which the next lines rely on before they
    // add items to it.
    QMenuBar* menuBar = ClassicWindow::addMenuBar(this, fileMenu);
    QAction* team = ClassicWindow::addAction(fileMenu, "mnuTeam", "&Team Reading...");
    fileMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    QAction* exit = ClassicWindow::addAction(fileMenu, "mnuExit", "E&xit");
    // Returns the About action, which is wired below along with the others.
    QAction* about = ClassicWindow::addPublisherMenus(menuBar, this, platform, "mnuSep1", "mnuSep2");
    connect(team, &QAction::triggered, this, &MainWindow::teamReadingRequested);
    // Exit goes through close(), so it reaches closeEvent and becomes exitRequested, just like the
    // title bar's close button.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(about, &QAction::triggered, this, &MainWindow::aboutRequested);

    // The client area sits below the menu bar, and every control below is placed in twips within
    // it or within one of its frames.
    QWidget* client =
        ClassicWindow::addClientArea(this, menuBar, MainWindowLayout::Client.width, MainWindowLayout::Client.height);

    Banners::addForumLink(client, platform, MainWindowLayout::Controls, true);

    QLabel* intro = addLabel(client, "Label3", kIntroCaption, Qt::white);
    intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    intro->setWordWrap(true);
    Look::place(intro, MainWindowLayout::Controls);

    QPushButton* open = addButton(client, "cmdOpen", "&Open Previously Saved Reading", 9.75);
    Look::place(open, MainWindowLayout::Controls);

    // The number picks the object-name suffix: 1 gives fraDetails1, txtName1, cboMonth1 and so on.
    // "whose" prefixes the accessible names, for example "Your coworker's birth month".
    m_user = addDetailsFrame(client, "Your Personal Details", 1, QStringLiteral("Your"));
    m_coworker = addDetailsFrame(client, "Your Coworker's Personal Details", 2, QStringLiteral("Your coworker's"));

    QPushButton* proceed = addButton(client, "cmdProceed", "&Get My Compatibility With My Coworker", 8.25);
    Look::place(proceed, MainWindowLayout::Controls);

    // The band is kept so that putBannerInFront and startAfresh can change which offer is in
    // front.
    m_band = Banners::addBand(client, platform, MainWindowLayout::Controls);

    connect(open, &QPushButton::clicked, this, &MainWindow::openSavedReadingRequested);
    connect(proceed, &QPushButton::clicked, this, &MainWindow::showCompatibility);
    Look::pressButtonsOnEnter(this);
    ClassicWindow::giveAccessKeyToButton(menuBar, open);

    // Tab runs through the user's name, month, day and year, then the coworker's four, then
    // Proceed, then Open.
    setTabOrder(m_user.name, m_user.month);
    setTabOrder(m_user.month, m_user.day);
    setTabOrder(m_user.day, m_user.year);
    setTabOrder(m_user.year, m_coworker.name);
    setTabOrder(m_coworker.name, m_coworker.month);
    setTabOrder(m_coworker.month, m_coworker.day);
    setTabOrder(m_coworker.day, m_coworker.year);
    setTabOrder(m_coworker.year, proceed);
    setTabOrder(proceed, open);

    // Only the path is passed on. The window itself does not read the file.
    ReadingDrop::acceptOn(this, [this](const QString& path) { emit readingFileDropped(path); });

    // The size is fixed before centring, so centring uses the final size.
    adjustSize();
    Look::centreOnScreen(this);
    m_user.name->setFocus();
}

void MainWindow::startAfresh()
{
    // Clears both people. Index 0 selects each list's first item.
    for (const PersonControls* person : {&m_user, &m_coworker}) {
        // setText, unlike typing, also forgets what Undo would bring back.
        person->name->setText(QString());
        for (QComboBox* list : {person->month, person->day, person->year})
            list->setCurrentIndex(0);
    }
    m_band.putInFront(BannerDraw::InFront::FullBrand);
    Look::centreOnScreen(this);
    m_user.name->setFocus();
}

void MainWindow::focusUserName()
{
    m_user.name->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

// One person's frame: "Name" and "Birth Day" with their text box and lists.
MainWindow::PersonControls MainWindow::addDetailsFrame(QWidget* parent, const char* caption, int number,
                                                       const QString& whose)
{
    // The suffix digit: for number 2, the names become fraDetails2, txtName2, cboMonth2, cboDate2
    // and cboYear2, matching the table.
    const QByteArray n = QByteArray::number(number);
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QStringLiteral("fraDetails") + QString::fromLatin1(n));
    frame->setFont(Look::verdana(9, true));
    Look::setBackground(frame, Look::Colour::DarkBrown);
    Look::setTextColour(frame, Look::Colour::Silver);
    Look::place(frame, MainWindowLayout::Controls);

    // Label1/Label2 in the first frame, Label5/Label4 in the second.
    QLabel* nameLabel = addLabel(frame, number == 1 ? "Label1" : "Label5", "Name", Look::Colour::Silver);
    Look::place(nameLabel, MainWindowLayout::Controls);
    QLabel* birthLabel = addLabel(frame, number == 1 ? "Label2" : "Label4", "Birth Day", Look::Colour::Silver);
    Look::place(birthLabel, MainWindowLayout::Controls);

    PersonControls person;
    person.name = new QLineEdit(frame);
    person.name->setObjectName(QStringLiteral("txtName") + QString::fromLatin1(n));
    person.name->setAccessibleName(whose + QStringLiteral(" name"));
    person.name->setFont(Look::verdana(8.25));
    ClassicWindow::useSystemColours(person.name);
    Look::place(person.name, MainWindowLayout::Controls);

    // The temporary QByteArray lives until the end of the whole call, so constData() stays valid
    // while add() reads it.
    person.month = BirthDateList::add(frame, ("cboMonth" + n).constData(), whose + QStringLiteral(" birth month"),
                                      ReadingInput::monthItems());
    Look::place(person.month, MainWindowLayout::Controls);
    person.day = BirthDateList::add(frame, ("cboDate" + n).constData(), whose + QStringLiteral(" birth day"),
                                    ReadingInput::dayItems());
    Look::place(person.day, MainWindowLayout::Controls);
    person.year = BirthDateList::add(frame, ("cboYear" + n).constData(), whose + QStringLiteral(" birth year"),
                                     ReadingInput::yearItems());
    Look::place(person.year, MainWindowLayout::Controls);
    // Assistive technology tells which label stands beside which control.
    nameLabel->setBuddy(person.name);
    // The birth label is tied to the month, the first of the three lists.
    birthLabel->setBuddy(person.month);
    // On Linux Qt publishes a list's shown item as its name and leaves what the
    // list holds to the labels that label it. The day and the year have no
    // label on screen, so each gets one that is never shown.
    for (const auto& [list, label, caption] : {std::tuple{person.day, "lblBirthDay", "Birth day"},
                                               std::tuple{person.year, "lblBirthYear", "Birth year"}}) {
        // These labels, for example lblBirthYear2, are not in the layout table and are never
        // placed. They exist only for the buddy link.
        auto* unseen = new QLabel(QString::fromUtf8(caption), frame);
        unseen->setObjectName(QLatin1String(label) + QString::fromLatin1(n));
        unseen->setBuddy(list);
        unseen->hide();
    }
    return person;
}

PersonDetails MainWindow::detailsOf(const PersonControls& person)
{
    // Takes each list's shown text, so the details hold the strings as displayed.
    return PersonDetails{.name = person.name->text().toStdString(),
                         .day = person.day->currentText().toStdString(),
                         .month = person.month->currentText().toStdString(),
                         .year = person.year->currentText().toStdString()};
}

void MainWindow::load(const PersonControls& person, const PersonDetails& details)
{
    person.name->setText(QString::fromStdString(details.name));
    BirthDateList::select(person.month, details.month);
    BirthDateList::select(person.day, details.day);
    BirthDateList::select(person.year, details.year);
}

void MainWindow::loadDetails(const PersonDetails& user, const PersonDetails& coworker)
{
    load(m_user, user);
    load(m_coworker, coworker);
}

void MainWindow::putBannerInFront(BannerDraw::InFront offer)
{
    m_band.putInFront(offer);
}

void MainWindow::showCompatibility()
{
    using ReadingInput::NameCheck;
    // Any result other than Ok or UserNameMissing is treated as a missing coworker name. For
    // example, an empty user name shows UserNameMissing and puts the focus back on the user's
    // name.
    const NameCheck check =
        ReadingInput::checkNames(m_user.name->text().toStdString(), m_coworker.name->text().toStdString());
    if (check != NameCheck::Ok) {
        const bool user = check == NameCheck::UserNameMissing;
        const std::string_view message = user ? ReadingInput::UserNameMissing : ReadingInput::CoworkerNameMissing;
        {
            // The action is still under way: a close meanwhile is no request to leave.
            const QScopedValueRollback<bool> handingOver(m_handingOver, true);
            m_platform.messageBox(this, QString::fromUtf8(message), platform::Icon::Stop, platform::Buttons::Ok);
        }
        (user ? m_user : m_coworker).name->setFocus();
        return;
    }
    // The window stays as it is after this signal, so what follows is up to the receiver.
    emit compatibilityRequested(detailsOf(m_user), detailsOf(m_coworker));
}

void MainWindow::closeForHandOver()
{
    // Hidden, not closed: the window is kept for the next reading, so a long
    // session builds it only once.
    hide();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_handingOver) {
        event->accept();
        return;
    }
    // Whether the window goes, and what shows instead, is the application's
    // to decide: an unsaved team may keep it.
    event->ignore();
    emit exitRequested();
}
