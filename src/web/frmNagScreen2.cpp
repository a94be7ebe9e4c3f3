/*
 * Builds the exit window: a random appeal, a check box that works as a link to the home page, the
 * Exit button, the refer-a-friend frame and a navy panel that links to other programs. Pressing
 * Exit and closing the window both end the application through QuitApplication. The window deletes
 * itself when closed and centres itself only the first time it is shown. One tab chain runs from
 * Exit through the check box and into the referral frame's own chain, then back to Exit.
 */
#include "web/frmNagScreen2.h"

#include "app/Application.h"
#include "app/LinkLabel.h"
#include "app/Look.h"
#include "app/ProgramInfo.h"
#include "platform/Platform.h"
#include "web/ExitWindowText.h"
#include "web/ReferralForm.h"
#include "web/modHelp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

frmNagScreen2::frmNagScreen2(Application& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    // Qt deletes the window after it closes, so no caller may keep the pointer past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmNagScreen2"));
    // Stays above other applications' windows; it still takes the focus when
    // shown, so Enter at once presses Exit.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(Look::MsSansSerif(8.25));
    Look::SetBackground(this, Qt::white);
    // The client area is 11115 × 4725 twips; positions below are relative to it.
    Look::SetClientSize(this, 11115, 4725);

    const QString caption = QString::fromUtf8(ProgramInfo::kWindowCaption);
    setWindowTitle(caption);
    setWindowIcon(Look::ProgramIcon());

    picNagscreen2Icon = new QLabel(this);
    picNagscreen2Icon->setObjectName(QStringLiteral("picNagscreen2Icon"));
    picNagscreen2Icon->setAccessibleName(QStringLiteral("Program icon"));
    // The pixmap is sized in pixels from the same 540 twips as its placed square, so it fills it.
    picNagscreen2Icon->setPixmap(Look::ProgramIcon().pixmap(Look::Px(540), Look::Px(540)));
    Look::Place(picNagscreen2Icon, 360, 120, 540, 540);

    lblNagScreen2Caption = MakeLabel(this, caption, "lblNagScreen2Caption");
    lblNagScreen2Caption->setFont(Look::MsSansSerif(18));
    lblNagScreen2Caption->move(Look::Px(1080), Look::Px(240));
    lblNagScreen2Caption->adjustSize();

    // The appeal is drawn from a freshly seeded generator each time the window opens.
    platform::Platform& platform = m_app.platform();
    platform.seedRandomFromClock();
    // AppealIndex maps the drawn value to an index that is used directly as a subscript of
    // Appeals.
    const int appeal = ExitWindowText::AppealIndex(platform.nextRandom());
    Label2 = MakeLabel(this, FromUtf8(ExitWindowText::Appeals[static_cast<std::size_t>(appeal)]), "Label2");
    Label2->setFont(Look::Verdana(9.75, true));
    Label2->setWordWrap(true);
    Look::Place(Label2, 120, 840, 6975, 1095);

    Check1 = new QCheckBox(QString::fromStdString(ExitWindowText::VisitSiteCaption()), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(Check1->text());
    Check1->setFont(Look::Verdana(9.75, true));
    // The pointing hand marks the check box as a link, which is how Check1_Click treats it.
    Check1->setCursor(Qt::PointingHandCursor);
    Look::SetTextColour(Check1, QColor(0, 0, 192));
    Look::Place(Check1, 30, 2040, 7185, 555);
    // clicked is not emitted by setChecked, so unticking the box in Check1_Click does not call the
    // handler again.
    connect(Check1, &QCheckBox::clicked, this, &frmNagScreen2::Check1_Click);

    cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAccessibleName(QStringLiteral("Exit"));
    Look::Place(cmdClose, 6000, 2760, 1245, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    Frame2 = new ReferralForm(platform, this);
    // The frame is 1455 twips tall, so its message box, placed at 3600, falls outside it.
    Look::Place(Frame2, 120, 3240, 7065, 1455);

    Frame6 = new QGroupBox(FromUtf8(ExitWindowText::OtherProgramsTitle), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Frame6->setAccessibleName(Frame6->title());
    Frame6->setFont(Look::Verdana(9.75, true));
    // The same navy panel with white text as the referral frame.
    QPalette panel = Frame6->palette();
    panel.setColor(QPalette::Window, QColor(0, 0, 128));
    panel.setColor(QPalette::WindowText, Qt::white);
    panel.setColor(QPalette::Text, Qt::white);
    Frame6->setPalette(panel);
    Frame6->setAutoFillBackground(true);
    Look::Place(Frame6, 7320, 120, 3735, 4575);

    Label3 = MakeLabel(Frame6, FromUtf8(ExitWindowText::OtherProgramsText), "Label3");
    Label3->setFont(Look::Verdana(9));
    Label3->setWordWrap(true);
    Look::Place(Label3, 120, 360, 3495, 3855);

    lblGoToHome = new LinkLabel(FromUtf8(ExitWindowText::VisitOtherPrograms), Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setAccessibleName(lblGoToHome->text());
    lblGoToHome->setFont(Look::Verdana(8.25, true, true));
    Look::SetTextColour(lblGoToHome, QColor(255, 255, 0));
    // Placed at 4250 twips, near the bottom of the 4575-twip panel.
    lblGoToHome->move(Look::Px(75), Look::Px(4250));
    lblGoToHome->adjustSize();
    // The Platform is fetched from the Application on every click instead of being captured.
    connect(lblGoToHome, &LinkLabel::clicked, this, [this] { modHelp::OpenOtherProgramsPage(m_app.platform()); });

    Look::PressButtonsOnEnter(this);

    // These three links splice the referral frame's chain, from txtName to txtMessage, into the
    // window's chain so Tab goes round in a loop.
    setTabOrder(cmdClose, Check1);
    setTabOrder(Check1, Frame2->txtName);
    setTabOrder(Frame2->txtMessage, cmdClose);
    // Exit starts with the focus.
    cmdClose->setFocus();
}

frmNagScreen2::~frmNagScreen2() = default;

void frmNagScreen2::cmdClose_Click()
{
    m_app.QuitApplication();
}

void frmNagScreen2::Check1_Click()
{
    // A link, not a setting: the box never stays ticked.
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    modHelp::OpenHomePage(m_app.platform());
}

void frmNagScreen2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centres only on the first show, so later shows keep the window where it was.
    if (!m_centred) {
        m_centred = true;
        Look::CentreOnScreen(this);
    }
}

void frmNagScreen2::closeEvent(QCloseEvent* event)
{
    // Closing the window in any way ends the application, just as Exit does.
    event->accept();
    m_app.QuitApplication();
}
