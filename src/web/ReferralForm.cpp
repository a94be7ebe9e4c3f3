/*
 * Builds the refer-a-friend frame: four single-line boxes and a message box, each starting with
 * its placeholder as real text, plus a submit button. An event filter on the five boxes asks
 * modTellAFriend whether a box should be emptied when it gains focus or refilled with its
 * placeholder when it loses it, and it refuses a typed space in the two email boxes.
 * placeholderOf, textOf and setTextOf hide the one difference between the boxes: the message box
 * is a QPlainTextEdit, and its text is handled in CR LF form. Submitting gathers all five texts
 * and either shows a refusal or opens the returned address.
 */
#include "web/ReferralForm.h"

#include "app/Look.h"
#include "platform/Platform.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The explicit length means the view does not have to be null-terminated.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The boxes keep the usual black on white inside the navy frame.
void KeepBoxColours(QWidget* box)
{
    // A palette set on the box itself stops it from taking the frame's navy background and white
    // text.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
}

QLineEdit* MakeBox(QWidget* parent, const char* name, std::string_view placeholder)
{
    // The placeholder is the box's actual initial text, not Qt's placeholderText, so textOf
    // returns it until the box is cleared.
    auto* box = new QLineEdit(FromUtf8(placeholder), parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(FromUtf8(placeholder));
    box->setFont(Look::MsSansSerif(8.25));
    KeepBoxColours(box);
    return box;
}

// A focus change inside the window; leaving for a message box or another
// application and coming back is none.
bool MovesWithinWindow(const QFocusEvent* event)
{
    // Any other reason, such as Tab, a mouse click or setFocus with OtherFocusReason, counts as a
    // move within the window.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

ReferralForm::ReferralForm(platform::Platform& platform, QWidget* parent)
    : QGroupBox(QStringLiteral("Refer A Friend"), parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("Frame2"));
    setAccessibleName(title());
    setFont(Look::Verdana(9.75, true));
    QPalette palette = this->palette();
    // A navy background with a white caption; the boxes override this palette through
    // KeepBoxColours.
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    // Some styles draw a frame's caption in the text colour.
    palette.setColor(QPalette::Text, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    using namespace modTellAFriend;
    txtName = MakeBox(this, "txtName", Placeholder::Name);
    Look::Place(txtName, 85, 360, 3375, 285);

    cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), this);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setAccessibleName(QStringLiteral("Refer A Friend Now"));
    cmdSubmit->setFont(Look::Verdana(8.25, true));
    KeepBoxColours(cmdSubmit);
    Look::Place(cmdSubmit, 1920, 1080, 3375, 285);
    connect(cmdSubmit, &QPushButton::clicked, this, &ReferralForm::cmdSubmit_Click);

    txtEmail = MakeBox(this, "txtEmail", Placeholder::Email);
    Look::Place(txtEmail, 3600, 360, 3375, 285);
    txtFriendEmail = MakeBox(this, "txtFriendEmail", Placeholder::FriendEmail);
    Look::Place(txtFriendEmail, 3600, 720, 3375, 285);
    txtFriendName = MakeBox(this, "txtFriendName", Placeholder::FriendName);
    Look::Place(txtFriendName, 85, 720, 3375, 285);

    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setAccessibleName(FromUtf8(Placeholder::Message));
    txtMessage->setFont(Look::MsSansSerif(8.25));
    KeepBoxColours(txtMessage);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box, as in any other text box of the window.
    txtMessage->setTabChangesFocus(true);
    // setTextOf turns CR LF into plain line breaks, so the initial message may carry either form.
    setTextOf(txtMessage, FromUtf8(InitialMessage));
    Look::Place(txtMessage, 4800, 3600, 1815, 495);

    // Only these five boxes are watched; eventFilter casts every watched object other than
    // txtMessage to QLineEdit, so the button must not be added here.
    for (QWidget* box : {static_cast<QWidget*>(txtName), static_cast<QWidget*>(txtEmail),
                         static_cast<QWidget*>(txtFriendEmail), static_cast<QWidget*>(txtFriendName),
                         static_cast<QWidget*>(txtMessage)})
        box->installEventFilter(this);

    // The resulting chain is name, submit, email, friend's email, friend's name, message, so the
    // button comes second, not last.
    setTabOrder(txtName, cmdSubmit);
    setTabOrder(cmdSubmit, txtEmail);
    setTabOrder(txtEmail, txtFriendEmail);
    setTabOrder(txtFriendEmail, txtFriendName);
    setTabOrder(txtFriendName, txtMessage);
}

ReferralForm::~ReferralForm() = default;

QString ReferralForm::messageText() const
{
    // Converts through UTF-8 std::string in both directions; WithCrLf supplies the CR LF breaks,
    // so focus checks and submission see the message in that form.
    return QString::fromStdString(modTellAFriend::WithCrLf(txtMessage->toPlainText().toStdString()));
}

QString ReferralForm::placeholderOf(QObject* box) const
{
    using namespace modTellAFriend;
    // Matches by pointer; any box other than the four line edits, txtMessage included, gets the
    // message placeholder.
    if (box == txtName)
        return FromUtf8(Placeholder::Name);
    if (box == txtEmail)
        return FromUtf8(Placeholder::Email);
    if (box == txtFriendEmail)
        return FromUtf8(Placeholder::FriendEmail);
    if (box == txtFriendName)
        return FromUtf8(Placeholder::FriendName);
    return FromUtf8(Placeholder::Message);
}

QString ReferralForm::textOf(QObject* box) const
{
    if (box == txtMessage)
        return messageText();
    // Relies on every watched box other than txtMessage being a QLineEdit.
    return static_cast<QLineEdit*>(box)->text();
}

void ReferralForm::setTextOf(QObject* box, const QString& text)
{
    if (box == txtMessage) {
        QString plain = text;
        // Turns CR LF back into the single breaks the editor keeps, so text read through
        // messageText can be written back the same way.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        txtMessage->setPlainText(plain);
    } else {
        static_cast<QLineEdit*>(box)->setText(text);
    }
}

bool ReferralForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Empties the box only when ClearsOnFocusIn agrees, given the current text and the box's
        // placeholder, and only for focus changes inside the window.
        if (MovesWithinWindow(static_cast<QFocusEvent*>(event))
            && modTellAFriend::ClearsOnFocusIn(textOf(watched).toStdString(), placeholderOf(watched).toStdString()))
            setTextOf(watched, QString());
        break;
    case QEvent::FocusOut:
        if (MovesWithinWindow(static_cast<QFocusEvent*>(event))
            && modTellAFriend::RestoresOnFocusOut(textOf(watched).toStdString()))
            setTextOf(watched, placeholderOf(watched));
        break;
    case QEvent::KeyPress:
        // Only the two email boxes refuse spaces; returning true below swallows the key, so the
        // space never reaches the box.
        if ((watched == txtEmail || watched == txtFriendEmail)
            && static_cast<QKeyEvent*>(event)->text() == QLatin1String(" ")) {
            auto* box = static_cast<QWidget*>(watched);
            m_platform.messageBox(window(), FromUtf8(modTellAFriend::SpaceInEmailMessage), platform::Icon::Stop,
                                  platform::Buttons::Ok);
            // Returns the focus to the box the space was typed into once the modal message has
            // closed.
            box->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    default:
        break;
    }
    // Everything not handled above, focus events included, still goes to the base class, so the
    // boxes still take and lose focus normally.
    return QGroupBox::eventFilter(watched, event);
}

void ReferralForm::cmdSubmit_Click()
{
    // The braced values follow the member order of ReferralValues: name, email, message (in CR LF
    // form), friend's name, friend's email.
    const modTellAFriend::ReferralValues typed{txtName->text().toStdString(), txtEmail->text().toStdString(),
                                               messageText().toStdString(), txtFriendName->text().toStdString(),
                                               txtFriendEmail->text().toStdString()};
    const modTellAFriend::Submission submission = modTellAFriend::SubmitReferral(typed);
    // A non-empty message means the referral was refused; it is shown and no page is opened.
    if (!submission.message.empty()) {
        m_platform.messageBox(window(), QString::fromStdString(submission.message), platform::Icon::Stop,
                              platform::Buttons::Ok);
        return;
    }
    modHelp::ShellOpenUrl(m_platform, submission.url);
}
