#include "report/frmSave.h"

#include "app/Application.h"
#include "app/LinkLabel.h"
#include "app/Look.h"
#include "app/ProgramInfo.h"
#include "platform/Platform.h"
#include "report/ReadingFiles.h"
#include "report/ReportDocument.h"
#include "report/ReportTextBox.h"
#include "report/modRTB.h"
#include "results/frmCoworker.h"
#include "web/Branding.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

std::string Caption(const QLabel* label)
{
    return label ? label->text().toStdString() : std::string();
}

// The report's values, read from the current reading and the results window's
// labels at the moment each item is composed.
class ResultsWindowSource final : public Report::ReportSource {
public:
    ResultsWindowSource(Application& app, frmCoworker& results)
        : m_app(app)
        , m_results(results)
    {
    }

    PersonDetails person(int who) override
    {
        return who == 0 ? m_app.reading().user : m_app.reading().coworker;
    }

    std::string sunSign(int index) override
    {
        return Caption(m_results.lblSunSign.at(static_cast<std::size_t>(index)));
    }

    std::string display(int index) override
    {
        return Caption(m_results.lblDisplay.at(static_cast<std::size_t>(index)));
    }

private:
    Application& m_app;
    frmCoworker& m_results;
};

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(QString::fromUtf8(caption).remove(QLatin1Char('&')));
    return button;
}

} // namespace

frmSave::frmSave(Application& app, frmCoworker& results, QWidget* parent)
    : QDialog(parent)
    , m_app(app)
    , m_results(results)
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(QString::fromUtf8(ProgramInfo::kWindowCaption));
    setWindowIcon(Look::ProgramIcon());
    // A fixed border with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFont(Look::Verdana(8.25));
    Look::SetBackground(this, Look::Colour::DarkBrown);
    Look::SetClientSize(this, 7725, 7935);

    platform::Platform& platform = m_app.platform();

    auto* box = new ReportTextBox(this);
    RTB = box;
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAccessibleName(QStringLiteral("Report"));
    Look::Place(RTB, 30, 480, 7665, 6135);
    RTB->setFont(Look::Verdana(9.75));
    RTB->document()->setDefaultFont(Look::Verdana(9.75));
    {
        QPalette palette = RTB->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        RTB->setPalette(palette);
    }

    cmdPrint = MakeButton(this, "&Print", "cmdPrint");
    Look::Place(cmdPrint, 6555, 6660, 1125, 345);
    cmdSave = MakeButton(this, "&Save", "cmdSave");
    Look::Place(cmdSave, 5400, 6660, 1125, 345);
    cmdSave->setFont(Look::MsSansSerif(8.25));

    Label14 = Branding::AddForumLabel(this, platform, {1387, 0, 4950, 435}, true);
    const Branding::Band band =
        Branding::AddBand(this, platform, {30, 7080, 7665, 855}, {120, 165, 7425, 615}, {120, 165, 7425, 615});
    fraFullBrand = band.fraFullBrand;
    lblCobrand = band.lblCobrand;
    lblFullBrand = band.lblFullBrand;
    lblCobrand->raise();

    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    RTB->setFocus();
    // No default button: a dialog would make its first auto-default button
    // the default one, drawn as such and pressed by Enter anywhere. Enter on a
    // focused button is handled in keyPressEvent instead.
    for (QPushButton* button : {cmdPrint, cmdSave})
        button->setAutoDefault(false);

    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    // Nothing of the report is to leave the program: whatever this program put
    // on the clipboard goes as soon as the box changes or the mouse is over it.
    connect(RTB, &QTextEdit::textChanged, this, [&platform] { platform.clearOwnClipboard(); });
    connect(box, &ReportTextBox::pointerActivity, this, [&platform] { platform.clearOwnClipboard(); });

    // Links first, so every footer's address becomes a link as it goes in.
    modRTB::EnableLinkClicks(platform, RTB, this);
    ComposeReport();

    Look::CentreOnScreen(this);
}

frmSave::~frmSave()
{
    // Only this window's own links: a newer report window may have taken over.
    if (modRTB::LinkTextWindow() == RTB)
        modRTB::DisableLinkClicks();
}

void frmSave::ComposeReport()
{
    RTB->clear();
    QTextCursor cursor(RTB->document());
    ResultsWindowSource source(m_app, m_results);
    Report::ComposeReport(source, [&cursor](const Report::Run& run) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
        cursor.insertText(QString::fromStdString(run.text), format);
    });
    // Open at the top of the report.
    RTB->moveCursor(QTextCursor::Start);
}

void frmSave::cmdPrint_Click()
{
    // Print the whole document, never just a selected part.
    QTextCursor cursor = RTB->textCursor();
    cursor.clearSelection();
    RTB->setTextCursor(cursor);
    // With no printer nothing happens: the window stays and shows nothing.
    m_app.platform().printDocument(*RTB->document());
}

void frmSave::cmdSave_Click()
{
    ReadingFiles::SaveReading(m_app, this);
}

void frmSave::keyPressEvent(QKeyEvent* event)
{
    // As on a classic form: Enter presses the focused button and nothing else;
    // there is no cancel button for Esc, only the close box closes the window.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            button->click();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    case Qt::Key_Escape:
        QWidget::keyPressEvent(event);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
