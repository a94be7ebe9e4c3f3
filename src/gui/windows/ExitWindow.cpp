/*
 * Builds the last window of the program: the icon and caption, a randomly chosen appeal, a check
 * box that opens the publisher's home page, an Exit button, a referral form, and a navy panel that
 * links to other programs. Each control is placed by its object name through ExitWindowLayout. The
 * object name must therefore be set before Look::place, and it must match an entry in that table.
 * Exit emits quitRequested directly. Any other close reaches closeEvent, which emits it too,
 * unless withdraw() set m_withdrawing first.
 */
#include "gui/windows/ExitWindow.h"

#include "core/ProgramInfo.h"
#include "core/publisher/ExitWindowText.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PublisherPages.h"
#include "gui/widgets/ReferralForm.h"
#include "gui/windows/ExitWindowLayout.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Plain text keeps characters such as & or < in the publisher's texts literal. The accessible name
// repeats the text, so a screen reader reads the label as shown.
QLabel* makeLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

ExitWindow::ExitWindow(platform::Platform& platform, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
{
    // Once a close is accepted, Qt deletes the window, so a caller must not use its pointer after
    // close() or withdraw().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmNagScreen2"));
    // Stays above other applications' windows; it still takes the focus when
    // shown, so Enter at once presses Exit.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(Look::msSansSerif(8.25));
    Look::setBackground(this, Qt::white);
    // The client size is given in twips from the layout table, and Look converts it for the
    // screen.
    Look::setClientSize(this, ExitWindowLayout::Client.width, ExitWindowLayout::Client.height);

    const QString caption = QString::fromUtf8(ProgramInfo::kWindowCaption);
    setWindowTitle(caption);
    setWindowIcon(Look::programIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picNagscreen2Icon"));
    icon->setAccessibleName(QStringLiteral("Program icon"));
    icon->setAccessibleDescription(QStringLiteral("Corvalen program icon"));
    Look::place(icon, ExitWindowLayout::Controls);
    // The pixmap is taken only after placing, because before that icon->size() is not yet the 540
    // by 540 twips box from the layout.
    icon->setPixmap(Look::programIcon().pixmap(icon->size()));

    auto* captionLabel = makeLabel(this, caption, "lblNagScreen2Caption");
    captionLabel->setFont(Look::msSansSerif(18));
    Look::place(captionLabel, ExitWindowLayout::Controls);

    // The appeal is drawn from a freshly seeded generator each time the window opens.
    platform.seedRandomFromClock();
    // The seed comes from the clock just before the draw, so the choice is tied to the moment the
    // window opens. The returned index is used as it stands to pick from Appeals.
    const int appeal = ExitWindowText::appealIndex(platform.nextRandom());
    auto* appealLabel =
        makeLabel(this, QString::fromUtf8(ExitWindowText::Appeals[static_cast<std::size_t>(appeal)]), "Label2");
    appealLabel->setFont(Look::verdana(9.75, true));
    appealLabel->setWordWrap(true);
    Look::place(appealLabel, ExitWindowLayout::Controls);

    m_visitSite = new QCheckBox(QString::fromStdString(ExitWindowText::visitSiteCaption()), this);
    m_visitSite->setObjectName(QStringLiteral("Check1"));
    m_visitSite->setAccessibleName(m_visitSite->text());
    m_visitSite->setFont(Look::verdana(9.75, true));
    m_visitSite->setCursor(Qt::PointingHandCursor);
    Look::setTextColour(m_visitSite, QColor(0, 0, 192));
    Look::place(m_visitSite, ExitWindowLayout::Controls);
    // Connected to clicked rather than toggled, so the setChecked(false) in visitSite does not run
    // visitSite a second time.
    connect(m_visitSite, &QCheckBox::clicked, this, &ExitWindow::visitSite);

    m_exit = new QPushButton(QStringLiteral("E&xit"), this);
    m_exit->setObjectName(QStringLiteral("cmdClose"));
    m_exit->setAccessibleName(QStringLiteral("Exit"));
    Look::place(m_exit, ExitWindowLayout::Controls);
    // Exit only emits the signal. It does not close the window, so what happens next is left to
    // the receiver.
    connect(m_exit, &QPushButton::clicked, this, &ExitWindow::quitRequested);

    auto* referral = new ReferralForm(platform, this);
    Look::place(referral, ExitWindowLayout::Controls);

    auto* otherPrograms = new QGroupBox(QString::fromUtf8(ExitWindowText::OtherProgramsTitle), this);
    otherPrograms->setObjectName(QStringLiteral("Frame6"));
    otherPrograms->setAccessibleName(otherPrograms->title());
    otherPrograms->setFont(Look::verdana(9.75, true));
    // The panel's own palette gives it a navy fill, which needs autoFillBackground, and white text
    // that its child labels inherit.
    QPalette panel = otherPrograms->palette();
    panel.setColor(QPalette::Window, QColor(0, 0, 128));
    panel.setColor(QPalette::WindowText, Qt::white);
    panel.setColor(QPalette::Text, Qt::white);
    otherPrograms->setPalette(panel);
    otherPrograms->setAutoFillBackground(true);
    Look::place(otherPrograms, ExitWindowLayout::Controls);

    // Parented to the frame, so its layout entry is in twips within Frame6, not within the window.
    auto* otherProgramsText = makeLabel(otherPrograms, QString::fromUtf8(ExitWindowText::OtherProgramsText), "Label3");
    otherProgramsText->setFont(Look::verdana(9));
    otherProgramsText->setWordWrap(true);
    Look::place(otherProgramsText, ExitWindowLayout::Controls);

    auto* otherProgramsLink = new LinkLabel(QString::fromUtf8(ExitWindowText::VisitOtherPrograms), otherPrograms);
    otherProgramsLink->setObjectName(QStringLiteral("lblGoToHome"));
    otherProgramsLink->setAccessibleName(otherProgramsLink->text());
    otherProgramsLink->setFont(Look::verdana(8.25, true, true));
    Look::setTextColour(otherProgramsLink, QColor(255, 255, 0));
    Look::place(otherProgramsLink, ExitWindowLayout::Controls);
    connect(otherProgramsLink, &LinkLabel::clicked, this,
            [this] { PublisherPages::openOtherProgramsPage(m_platform); });

    Look::pressButtonsOnEnter(this);

    // The Tab cycle runs Exit, the check box, the referral form's first to last field, and back to
    // Exit.
    setTabOrder(m_exit, m_visitSite);
    setTabOrder(m_visitSite, referral->firstInTabOrder());
    setTabOrder(referral->lastInTabOrder(), m_exit);
    m_exit->setFocus();
}

ExitWindow::~ExitWindow() = default;

// A click flips the box before this runs, so it is checked only when it was clear before. It is
// cleared again at once and the page opens.
void ExitWindow::visitSite()
{
    // A link, not a setting: the box never stays ticked.
    if (!m_visitSite->isChecked())
        return;
    m_visitSite->setChecked(false);
    PublisherPages::openHomePage(m_platform);
}

// Centred on the first show only, so a later show leaves the window wherever it has been moved.
void ExitWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        Look::centreOnScreen(this);
    }
}

void ExitWindow::withdraw()
{
    // The flag must be set before close(), because close() runs closeEvent straight away and reads
    // it there.
    m_withdrawing = true;
    close();
}

void ExitWindow::closeEvent(QCloseEvent* event)
{
    // Every close is accepted, so the window always goes (and is deleted). Only the signal depends
    // on the flag.
    event->accept();
    if (!m_withdrawing)
        emit quitRequested();
}
