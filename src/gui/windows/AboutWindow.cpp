/*
 * Builds the modal about dialog: a fixed-size window with the program icon, a caption, a
 * description, two clickable links that open publisher pages through the platform, a rule and an
 * OK button. Every control gets an object name and is positioned by Look::place from
 * AboutWindowLayout::Controls. showEvent centres the dialog and focuses OK each time it is shown.
 */
#include "gui/windows/AboutWindow.h"

#include "core/ProgramInfo.h"
#include "core/publisher/PageUrl.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PublisherPages.h"
#include "gui/windows/AboutWindowLayout.h"
#include "platform/Platform.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The pale cyan of both link labels.
const QColor kLinkColour{192, 255, 255};

QLabel* makeLabel(QWidget* parent, const QString& text, const char* name, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // The accessible name repeats the visible text, so a screen reader reads the same words.
    label->setAccessibleName(text);
    // PlainText keeps the text from ever being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::setTextColour(label, colour);
    return label;
}

LinkLabel* makeLink(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    Look::setTextColour(label, kLinkColour);
    // Unlike makeLabel, which leaves placement to callers that first set a font or word wrap, a
    // link is placed here.
    Look::place(label, AboutWindowLayout::Controls);
    return label;
}

} // namespace

AboutWindow::AboutWindow(platform::Platform& platform, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(ProgramInfo::kWindowCaption));
    setWindowIcon(Look::programIcon());
    setModal(true);
    // A fixed dialog: a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(Look::verdana(8.25));
    Look::setBackground(this, Look::Colour::DarkBrown);
    // Sizes the client area, not the outer frame.
    Look::setClientSize(this, AboutWindowLayout::Client.width, AboutWindowLayout::Client.height);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setAccessibleName(QStringLiteral("Program icon"));
    icon->setAccessibleDescription(QStringLiteral("Corvalen program icon"));
    // A 32 x 32 pixmap taken from the program icon.
    icon->setPixmap(Look::programIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::place(icon, AboutWindowLayout::Controls);

    auto* caption = makeLabel(this, QString::fromUtf8(ProgramInfo::kWindowCaption), "Label2", Look::Colour::Silver);
    caption->setFont(Look::verdana(12, true));
    Look::place(caption, AboutWindowLayout::Controls);

    auto* about = makeLabel(this,
                            QStringLiteral("Corvalen generates your working compatibility based on the sun signs of "
                                           "Western Astrology. This shows how well you get along with your colleagues "
                                           "in your work place. Copyright (c) Starloom. All rights reserved."),
                            "Label1", QColor(224, 224, 224));
    about->setWordWrap(true);
    Look::place(about, AboutWindowLayout::Controls);

    auto* homePage = makeLink(this, QStringLiteral("Click here to visit ") + QString::fromUtf8(Publisher::siteRoot()),
                              "lblHomePage");
    // With the dialog as the connection's context, the connection ends with the dialog, so
    // m_platform is only reached while this lives.
    connect(homePage, &LinkLabel::clicked, this, [this] { PublisherPages::openHomePage(m_platform); });

    auto* offer = makeLabel(this,
                            QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                           "online. Get this software fully branded for your website."),
                            "Label3", QColor(108, 177, 253));
    offer->setFont(Look::verdana(8.25, true));
    offer->setWordWrap(true);
    Look::place(offer, AboutWindowLayout::Controls);

    auto* offerLink = makeLink(this, QStringLiteral("Click here for more details"), "lblCoBrand");
    connect(offerLink, &LinkLabel::clicked, this, [this] { PublisherPages::openFullBrandPage(m_platform); });

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line2"));
    // No frame of its own: the silver background set below is what draws the rule.
    rule->setFrameShape(QFrame::NoFrame);
    Look::place(rule, AboutWindowLayout::Controls);
    Look::setBackground(rule, Look::Colour::Silver);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setAccessibleName(QStringLiteral("OK"));
    Look::place(m_ok, AboutWindowLayout::Controls);
    // Enter presses OK wherever the focus is; Esc rejects, which closes the same way.
    m_ok->setAutoDefault(true);
    m_ok->setDefault(true);
    // OK accepts, so exec() returns QDialog::Accepted.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

AboutWindow::~AboutWindow() = default;

// Runs on every show after the base handler, so a dialog shown again is recentred and starts with
// focus on OK.
void AboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Look::centreOnScreen(this);
    m_ok->setFocus();
}
