/*
 * Builds the modal about dialog with a fixed layout in twips: the icon, title, description, a
 * home-page link, the business offer with a link to the full-brand page, a rule and OK. OK accepts
 * the dialog, and each time it is shown, showEvent centres it and gives OK the focus.
 */
#include "web/frmAbout.h"

#include "app/LinkLabel.h"
#include "app/Look.h"
#include "app/ProgramInfo.h"
#include "platform/Platform.h"
#include "web/PageUrl.h"
#include "web/modHelp.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Shared by both links so they stand out against the brown background.
const QColor LinkColour{192, 255, 255};

// PlainText keeps the text from ever being read as rich text; the caller sets the size and
// position.
QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::SetTextColour(label, colour);
    return label;
}

// Takes only a position; adjustSize then fits the label to its text, so the text and font must be
// set before the call.
LinkLabel* MakeLink(QWidget* parent, const QString& text, const char* name, int left, int top)
{
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    Look::SetTextColour(label, LinkColour);
    label->move(Look::Px(left), Look::Px(top));
    label->adjustSize();
    return label;
}

} // namespace

frmAbout::frmAbout(platform::Platform& platform, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(ProgramInfo::kWindowCaption));
    setWindowIcon(Look::ProgramIcon());
    setModal(true);
    // A fixed dialog: a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(Look::Verdana(8.25));
    Look::SetBackground(this, QColor(86, 38, 22));
    // The client area is 6420 × 3405 twips; every Place call below is relative to it.
    Look::SetClientSize(this, 6420, 3405);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(QStringLiteral("Program icon"));
    // A 32-pixel icon aligned top-left inside its 480-twip square.
    picIcon->setPixmap(Look::ProgramIcon().pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::Place(picIcon, 120, 60, 480, 480);

    Label2 = MakeLabel(this, QString::fromUtf8(ProgramInfo::kWindowCaption), "Label2", Look::Colour::Silver);
    // The font is set before adjustSize below, so the label is sized for the 12-point text.
    Label2->setFont(Look::Verdana(12, true));
    Label2->move(Look::Px(720), Look::Px(270));
    Label2->adjustSize();

    Label1 = MakeLabel(this,
                       QStringLiteral("Corvalen generates your working compatibility based on the sun signs of "
                                      "Western Astrology. This shows how well you get along with your colleagues "
                                      "in your work place. Copyright (c) Starloom. All rights reserved."),
                       "Label1", QColor(224, 224, 224));
    Label1->setWordWrap(true);
    // Wraps within 6195 twips, leaving 120-twip margins on both sides of the 6420-twip client.
    Look::Place(Label1, 120, 630, 6195, 900);

    // The link's text ends with the site root, the same address the click opens through
    // OpenHomePage.
    lblHomePage = MakeLink(this, QStringLiteral("Click here to visit ") + QString::fromUtf8(modHelp::SiteRoot().data(),
                                                                                            static_cast<qsizetype>(modHelp::SiteRoot().size())),
                           "lblHomePage", 2265, 1530);
    // Uses the dialog as the connection's context, so the connection ends when the dialog is
    // destroyed.
    connect(lblHomePage, &LinkLabel::clicked, this, [this] { modHelp::OpenHomePage(m_platform); });

    Label3 = MakeLabel(this,
                       QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                      "online. Get this software fully branded for your website."),
                       "Label3", QColor(108, 177, 253));
    Label3->setFont(Look::Verdana(8.25, true));
    Label3->setWordWrap(true);
    Look::Place(Label3, 120, 1920, 6195, 615);

    lblCoBrand = MakeLink(this, QStringLiteral("Click here for more details"), "lblCoBrand", 4020, 2535);
    // Despite its name, this link opens the full-brand page.
    connect(lblCoBrand, &LinkLabel::clicked, this, [this] { modHelp::OpenFullBrandPage(m_platform); });

    // A 2-pixel rule across the whole width, centred on its line.
    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::NoFrame);
    // Runs from 30 twips left of the client to 7080 twips, past the 6420-twip right edge, so no
    // gap shows at either side; moving up one pixel with a height of 2 centres the rule on 2910.
    Line2->setGeometry(Look::Px(-30), Look::Px(2910) - 1, Look::Px(7080 + 30), 2);
    Look::SetBackground(Line2, Look::Colour::Silver);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    Look::Place(cmdOK, 5055, 3000, 1260, 345);
    // Enter presses OK wherever the focus is; Esc rejects, which closes the same way.
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);
    // Clicking accepts the dialog, so exec() returns Accepted.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmAbout::~frmAbout() = default;

void frmAbout::showEvent(QShowEvent* event)
{
    // Runs on every show, so a reopened dialog is centred again and OK has the focus.
    QDialog::showEvent(event);
    Look::CentreOnScreen(this);
    cmdOK->setFocus();
}
