/*
 * Builds the navy "Refer A Friend" group box: four line edits, a plain-text message box and a
 * submit button. Each box starts with its placeholder as real text. One event filter on the five
 * boxes clears the placeholder on entry, restores it on leaving, and refuses spaces in the two
 * email boxes with a stop message. submit passes the typed values to Referral::submitReferral,
 * then either shows its error or opens the returned URL. The object names set here match the
 * entries of ReferralFormLayout::Controls, which Look::place is given with each control.
 */
#include "gui/widgets/ReferralForm.h"

#include "core/publisher/Referral.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PublisherPages.h"
#include "gui/widgets/ReferralFormLayout.h"
#include "platform/Platform.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The boxes keep the usual black on white inside the navy frame.
void keepBoxColours(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
}

QLineEdit* makeBox(QWidget* parent, const char* name, std::string_view placeholder)
{
    // The placeholder is stored as the box's actual text, not as a Qt placeholder. This lets
    // textOf return it, so Referral::clearsOnFocusIn can compare it with the placeholder.
    auto* box = new QLineEdit(QString::fromUtf8(placeholder), parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(QString::fromUtf8(placeholder));
    box->setFont(Look::msSansSerif(8.25));
    keepBoxColours(box);
    return box;
}

// A focus change inside the window; leaving for a message box or another
// application and coming back is none.
bool movesWithinWindow(const QFocusEvent* event)
{
    // Without this check, the space warning would take focus from the box and give it back, and
    // that would trigger the clear and restore rules.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

ReferralForm::ReferralForm(platform::Platform& platform, QWidget* parent)
    : QGroupBox(QStringLiteral("Refer A Friend"), parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("Frame2"));
    setAccessibleName(title());
    setFont(Look::verdana(9.75, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    // Some styles draw a frame's caption in the text colour.
    palette.setColor(QPalette::Text, Qt::white);
    setPalette(palette);
    // Without auto-fill, the group box would not paint its navy Window colour behind the controls.
    setAutoFillBackground(true);

    using namespace Referral;
    m_name = makeBox(this, "txtName", Placeholder::Name);
    Look::place(m_name, ReferralFormLayout::Controls);

    m_submit = new QPushButton(QStringLiteral("Refer A Friend &Now"), this);
    m_submit->setObjectName(QStringLiteral("cmdSubmit"));
    m_submit->setAccessibleName(QStringLiteral("Refer A Friend Now"));
    m_submit->setFont(Look::verdana(8.25, true));
    // The button also gets the box colours, so it does not inherit the frame's white-on-navy text.
    keepBoxColours(m_submit);
    Look::place(m_submit, ReferralFormLayout::Controls);
    connect(m_submit, &QPushButton::clicked, this, &ReferralForm::submit);

    m_email = makeBox(this, "txtEmail", Placeholder::Email);
    Look::place(m_email, ReferralFormLayout::Controls);
    m_friendEmail = makeBox(this, "txtFriendEmail", Placeholder::FriendEmail);
    Look::place(m_friendEmail, ReferralFormLayout::Controls);
    m_friendName = makeBox(this, "txtFriendName", Placeholder::FriendName);
    Look::place(m_friendName, ReferralFormLayout::Controls);

    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("txtMessage"));
    m_message->setAccessibleName(QString::fromUtf8(Placeholder::Message));
    m_message->setFont(Look::msSansSerif(8.25));
    keepBoxColours(m_message);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box, as in any other text box of the window.
    m_message->setTabChangesFocus(true);
    // The text goes through setTextOf so that any CR LF in the initial message becomes the LF the
    // plain-text box uses.
    setTextOf(m_message, QString::fromUtf8(InitialMessage));
    Look::place(m_message, ReferralFormLayout::Controls);

    // Only these five boxes may be watched. textOf and setTextOf treat every watched object other
    // than m_message as a QLineEdit, and placeholderOf gives the message placeholder to anything
    // it does not recognise.
    for (QWidget* box :
         {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_email), static_cast<QWidget*>(m_friendEmail),
          static_cast<QWidget*>(m_friendName), static_cast<QWidget*>(m_message)})
        box->installEventFilter(this);

    // The tab chain is name, button, email, friend email, friend name, message. It matches
    // firstInTabOrder and lastInTabOrder, so the button comes second even though it is placed
    // below the boxes.
    setTabOrder(m_name, m_submit);
    setTabOrder(m_submit, m_email);
    setTabOrder(m_email, m_friendEmail);
    setTabOrder(m_friendEmail, m_friendName);
    setTabOrder(m_friendName, m_message);
}

ReferralForm::~ReferralForm() = default;

QWidget* ReferralForm::firstInTabOrder() const
{
    return m_name;
}

QWidget* ReferralForm::lastInTabOrder() const
{
    return m_message;
}

QString ReferralForm::messageText() const
{
    // Qt's plain text uses LF alone. Referral::withCrLf turns each break into CR LF, so "a\nb"
    // becomes "a\r\nb".
    return QString::fromStdString(Referral::withCrLf(m_message->toPlainText().toStdString()));
}

QString ReferralForm::placeholderOf(QObject* box) const
{
    using namespace Referral;
    if (box == m_name)
        return QString::fromUtf8(Placeholder::Name);
    if (box == m_email)
        return QString::fromUtf8(Placeholder::Email);
    if (box == m_friendEmail)
        return QString::fromUtf8(Placeholder::FriendEmail);
    if (box == m_friendName)
        return QString::fromUtf8(Placeholder::FriendName);
    return QString::fromUtf8(Placeholder::Message);
}

QString ReferralForm::textOf(QObject* box) const
{
    if (box == m_message)
        return messageText();
    return static_cast<QLineEdit*>(box)->text();
}

void ReferralForm::setTextOf(QObject* box, const QString& text)
{
    if (box == m_message) {
        QString plain = text;
        // The box stores LF only. messageText converts back to CR LF, so text set here and read
        // through messageText keeps its CR LF breaks.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_message->setPlainText(plain);
    } else {
        static_cast<QLineEdit*>(box)->setText(text);
    }
}

bool ReferralForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // For the message box, the text compared with the placeholder is in its CR LF form, as
        // messageText returns it.
        if (movesWithinWindow(static_cast<QFocusEvent*>(event))
            && Referral::clearsOnFocusIn(textOf(watched).toStdString(), placeholderOf(watched).toStdString()))
            setTextOf(watched, QString());
        break;
    case QEvent::FocusOut:
        // Referral::restoresOnFocusOut decides from the text alone whether the placeholder goes
        // back.
        if (movesWithinWindow(static_cast<QFocusEvent*>(event))
            && Referral::restoresOnFocusOut(textOf(watched).toStdString()))
            setTextOf(watched, placeholderOf(watched));
        break;
    case QEvent::KeyPress:
        // The key's text is checked rather than its key code, so any key that produces a space is
        // caught. Returning true swallows the key, so the space never reaches the box.
        if ((watched == m_email || watched == m_friendEmail)
            && static_cast<QKeyEvent*>(event)->text() == QLatin1String(" ")) {
            auto* box = static_cast<QWidget*>(watched);
            m_platform.messageBox(window(), QString::fromUtf8(Referral::SpaceInEmailMessage), platform::Icon::Stop,
                                  platform::Buttons::Ok);
            box->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    default:
        break;
    }
    // Every event that is not swallowed above goes on to the box as usual.
    return QGroupBox::eventFilter(watched, event);
}

void ReferralForm::submit()
{
    // These values are passed by aggregate initialisation, so their order must match the order of
    // ReferralValues' members. The message goes in with CR LF breaks.
    const Referral::ReferralValues typed{m_name->text().toStdString(), m_email->text().toStdString(),
                                         messageText().toStdString(), m_friendName->text().toStdString(),
                                         m_friendEmail->text().toStdString()};
    const Referral::Submission submission = Referral::submitReferral(typed);
    // A non-empty message means submitReferral rejected the input, and in that case no page is
    // opened.
    if (!submission.message.empty()) {
        m_platform.messageBox(window(), QString::fromStdString(submission.message), platform::Icon::Stop,
                              platform::Buttons::Ok);
        return;
    }
    PublisherPages::openUrl(m_platform, submission.url);
}
