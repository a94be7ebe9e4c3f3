/*
 * Builds the main input window and hands the entered details on to the results window. The
 * constructor creates a menu bar, a client area with a forum link, an intro caption, an open
 * button, and two person frames, each with a name box and month, day and year lists. It then adds
 * a proceed button and a branding band, all at fixed coordinates inside the client area. It wires
 * the buttons and menus, sets the tab order, and has Form_Load fill the six lists before the
 * window is sized and centred. cmdProceed_Click checks both names, records the reading in the
 * Application, shows the filled results window and closes this one. blnHandingOver is raised
 * around that close so closeEvent does not start the exit sequence.
 */
#include "app/frmMain.h"

#include "app/Application.h"
#include "app/CompatibilityAction.h"
#include "app/LinkLabel.h"
#include "app/Look.h"
#include "app/WindowHabits.h"
#include "platform/Platform.h"
#include "report/ReadingFiles.h"
#include "results/FillResultsWindow.h"
#include "results/frmCoworker.h"
#include "web/Branding.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const char* const kLabel3Caption =
    "Are you a good colleague in your work place? Do you make a good boss? Or do you sneak behind "
    "people's backs? Know more about your Career Profile and Compatibility with your office "
    "colleagues with this software!";

// The label is bold 8.25-point Verdana, owned by parent, and its Qt object name is the designer
// name passed in.
QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, const QColor& colour)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(Look::Verdana(8.25, true));
    Look::SetTextColour(label, colour);
    return label;
}

// The lists use the regular weight. The accessible name is what tells the three birth lists apart,
// since they share one visible "Birth Day" label.
QComboBox* AddList(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setFont(Look::Verdana(8.25));
    WindowHabits::UseSystemColours(list);
    return list;
}

// Both lists get the same items in the same order, so an index means the same value for either
// person. Existing items are kept, so a second call would add every item twice.
void Fill(QComboBox* first, QComboBox* second, const std::vector<std::string>& items)
{
    for (const std::string& item : items) {
        first->addItem(QString::fromStdString(item));
        second->addItem(QString::fromStdString(item));
    }
}

// One person's frame: "Name" and "Birth Day" with their text box and lists.
struct DetailsFrame {
    QGroupBox* frame;
    QLabel* nameLabel;
    QLabel* birthLabel;
    QLineEdit* name;
    QComboBox* month;
    QComboBox* day;
    QComboBox* year;
};

// number becomes the object-name suffix: 1 gives "fraDetails1", "txtName1", "cboMonth1" and so on.
// Any number other than 1 takes the second frame's label names. whose prefixes the accessible
// names, so "Your coworker's" gives "Your coworker's birth year".
DetailsFrame AddDetailsFrame(QWidget* parent, int top, const char* caption, int number, const QString& whose)
{
    const QByteArray n = QByteArray::number(number);
    DetailsFrame details{};
    details.frame = new QGroupBox(QString::fromUtf8(caption), parent);
    details.frame->setObjectName(QStringLiteral("fraDetails") + QString::fromLatin1(n));
    details.frame->setFont(Look::Verdana(9, true));
    Look::SetBackground(details.frame, Look::Colour::DarkBrown);
    Look::SetTextColour(details.frame, Look::Colour::Silver);
    // With a height of 1150, the first frame (top 1935) ends at 3085 and the second (top 3210)
    // ends at 4360. This leaves room for cmdProceed at 4550.
    Look::Place(details.frame, 1092, top, 5000, 1150);

    // Label1/Label2 in the first frame, Label5/Label4 in the second.
    const QByteArray nameLabel = number == 1 ? "Label1" : "Label5";
    const QByteArray birthLabel = number == 1 ? "Label2" : "Label4";
    details.nameLabel = AddLabel(details.frame, nameLabel.constData(), "Name", Look::Colour::Silver);
    Look::Place(details.nameLabel, 600, 345, 555, 195);
    details.birthLabel = AddLabel(details.frame, birthLabel.constData(), "Birth Day", Look::Colour::Silver);
    Look::Place(details.birthLabel, 300, 780, 900, 195);

    details.name = new QLineEdit(details.frame);
    details.name->setObjectName(QStringLiteral("txtName") + QString::fromLatin1(n));
    details.name->setAccessibleName(whose + QStringLiteral(" name"));
    details.name->setFont(Look::Verdana(8.25));
    WindowHabits::UseSystemColours(details.name);
    Look::Place(details.name, 1410, 270, 3345, 345);

    // The concatenated byte array is a temporary that lives until the end of this statement. That
    // is long enough for AddList to turn it into the object name.
    details.month = AddList(details.frame, ("cboMonth" + n).constData(), whose + QStringLiteral(" birth month"));
    Look::Place(details.month, 1410, 720, 1400, 315);
    details.day = AddList(details.frame, ("cboDate" + n).constData(), whose + QStringLiteral(" birth day"));
    Look::Place(details.day, 2932, 720, 700, 315);
    details.year = AddList(details.frame, ("cboYear" + n).constData(), whose + QStringLiteral(" birth year"));
    Look::Place(details.year, 3755, 720, 1000, 315);
    return details;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, double points)
{
    QPushButton* button = WindowHabits::AddButton(parent, name, caption);
    button->setFont(Look::Verdana(points, true));
    return button;
}

} // namespace

frmMain::frmMain(Application& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    WindowHabits::SetUpReadingWindow(this, "frmMain", Look::Colour::DarkBrown);
    platform::Platform& platform = m_app.platform();

    // Every position placed after this point is relative to the client area, not to the window.
    menuBar = WindowHabits::AddMenuBar(this, mnuFile);
    mnuExit = WindowHabits::AddAction(mnuFile, "mnuExit", "E&xit");
    WindowHabits::AddPublisherMenus(*this, menuBar, this, platform, "mnuSep1", "mnuSep2");

    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    // mnuAbout belongs to the PublisherMenus base, so it can only be connected after
    // AddPublisherMenus has run on *this.
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);

    // The client area is 7185 wide, which is why Label3 spans 0 to 7185. The band at 5040 with
    // height 855 ends at 5895, inside the 5910 height.
    client = WindowHabits::AddClientArea(this, menuBar, 7185, 5910);

    Label14 = Branding::AddForumLabel(client, platform, {1117, 0, 4950, 435}, true);

    Label3 = AddLabel(client, "Label3", kLabel3Caption, Qt::white);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    Look::Place(Label3, 0, 600, 7185, 615);

    cmdOpen = AddButton(client, "cmdOpen", "&Open Previously Saved Reading", 9.75);
    Look::Place(cmdOpen, 1092, 1440, 5000, 375);

    const DetailsFrame first = AddDetailsFrame(client, 1935, "Your Personal Details", 1, QStringLiteral("Your"));
    fraDetails1 = first.frame;
    Label1 = first.nameLabel;
    Label2 = first.birthLabel;
    txtName1 = first.name;
    cboMonth1 = first.month;
    cboDate1 = first.day;
    cboYear1 = first.year;

    const DetailsFrame second =
        AddDetailsFrame(client, 3210, "Your Coworker's Personal Details", 2, QStringLiteral("Your coworker's"));
    fraDetails2 = second.frame;
    Label5 = second.nameLabel;
    Label4 = second.birthLabel;
    txtName2 = second.name;
    cboMonth2 = second.month;
    cboDate2 = second.day;
    cboYear2 = second.year;

    cmdProceed = AddButton(client, "cmdProceed", "&Get My Compatibility With My Coworker", 8.25);
    Look::Place(cmdProceed, 1092, 4550, 5000, 375);

    const Branding::Band band =
        Branding::AddBand(client, platform, {0, 5040, 7185, 855}, {120, 160, 6945, 615}, {120, 165, 6945, 615});
    fraFullBrand = band.fraFullBrand;
    lblCobrand = band.lblCobrand;
    lblFullBrand = band.lblFullBrand;

    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    Look::PressButtonsOnEnter(this);
    WindowHabits::GiveAccessKeyToButton(menuBar, cmdOpen);

    // The tab chain runs through the first person's fields, then the second person's, then
    // cmdProceed, and ends at cmdOpen, even though cmdOpen sits above the frames.
    setTabOrder(txtName1, cboMonth1);
    setTabOrder(cboMonth1, cboDate1);
    setTabOrder(cboDate1, cboYear1);
    setTabOrder(cboYear1, txtName2);
    setTabOrder(txtName2, cboMonth2);
    setTabOrder(cboMonth2, cboDate2);
    setTabOrder(cboDate2, cboYear2);
    setTabOrder(cboYear2, cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);

    // The lists are filled before adjustSize so the computed size takes their contents into
    // account.
    Form_Load();

    adjustSize();
    Look::CentreOnScreen(this);
    txtName1->setFocus();
}

frmMain::~frmMain() = default;

// The month, day and year items come from CompatibilityAction, the same set for both people. Index
// 0 is then made current in all six lists.
void frmMain::Form_Load()
{
    Fill(cboMonth1, cboMonth2, CompatibilityAction::MonthItems());
    Fill(cboDate1, cboDate2, CompatibilityAction::DayItems());
    Fill(cboYear1, cboYear2, CompatibilityAction::YearItems());
    for (QComboBox* list : {cboMonth1, cboDate1, cboYear1, cboMonth2, cboDate2, cboYear2})
        list->setCurrentIndex(0);
}

void frmMain::cmdProceed_Click()
{
    using CompatibilityAction::NameCheck;
    // The flag goes up before anything can close the window, and every exit path below lowers it
    // again.
    blnHandingOver = true;
    const NameCheck check =
        CompatibilityAction::CheckNames(txtName1->text().toStdString(), txtName2->text().toStdString());
    // Any result other than Ok or UserNameMissing is reported as the coworker's name missing, and
    // focus moves to the box concerned.
    if (check != NameCheck::Ok) {
        const bool user = check == NameCheck::UserNameMissing;
        const std::string_view message =
            user ? CompatibilityAction::UserNameMissing : CompatibilityAction::CoworkerNameMissing;
        // The string_view is converted with its explicit size, because it need not end in a NUL
        // byte.
        m_app.platform().messageBox(this, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                                    platform::Icon::Stop, platform::Buttons::Ok);
        (user ? txtName1 : txtName2)->setFocus();
        blnHandingOver = false;
        return;
    }

    // The lambda takes name, day, month, year in PersonDetails order, so the calls pass cboDate
    // before cboMonth.
    const auto person = [](QLineEdit* name, QComboBox* day, QComboBox* month, QComboBox* year) {
        return PersonDetails{name->text().toStdString(), day->currentText().toStdString(),
                             month->currentText().toStdString(), year->currentText().toStdString()};
    };
    Reading& reading = m_app.reading();
    CompatibilityAction::RecordReading(reading, person(txtName1, cboDate1, cboMonth1, cboYear1),
                                       person(txtName2, cboDate2, cboMonth2, cboYear2));

    frmCoworker& results = m_app.resultsWindowInstance();
    // The signs come from the reading that RecordReading has just filled.
    FillResultsWindow(results, reading.userSign, reading.coworkerSign);
    results.show();
    // close() runs closeEvent while blnHandingOver is still true, so the program keeps running
    // with only the results window open.
    close();
    blnHandingOver = false;
}

void frmMain::cmdOpen_Click()
{
    ReadingFiles::OpenReading(m_app, *this);
}

void frmMain::mnuAbout_Click()
{
    WindowHabits::ShowAbout(m_app.platform(), this);
}

// The close is always accepted. The exit sequence runs only when no hand-over is under way and the
// application is not already quitting, so a close made during quitting does not start it again.
void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!blnHandingOver && !m_app.isQuitting())
        m_app.RunExitSequence();
}
