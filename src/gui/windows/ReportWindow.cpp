#include "gui/windows/ReportWindow.h"

#include "core/ProgramInfo.h"
#include "core/report/ReportDocument.h"
#include "gui/widgets/Banners.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PrintFailure.h"
#include "gui/widgets/ReportLinks.h"
#include "gui/widgets/ReportText.h"
#include "gui/widgets/ReportTextBox.h"
#include "gui/windows/ReportWindowLayout.h"
#include "platform/Platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {


QPushButton* makeButton(QWidget* parent, const char* caption, const char* name)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(QString::fromUtf8(caption).remove(QLatin1Char('&')));
    return button;
}

} // namespace

ReportWindow::ReportWindow(platform::Platform& platform, const Report::ReportContent& content, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(QString::fromUtf8(ProgramInfo::kWindowCaption));
    setWindowIcon(Look::programIcon());
    // A fixed border with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFont(Look::verdana(8.25));
    Look::setBackground(this, Look::Colour::DarkBrown);
    Look::setClientSize(this, ReportWindowLayout::Client.width, ReportWindowLayout::Client.height);

    auto* box = new ReportTextBox(this);
    m_report = box;
    m_report->setObjectName(QStringLiteral("RTB"));
    m_report->setAccessibleName(QStringLiteral("Report"));
    Look::place(m_report, ReportWindowLayout::Controls);
    m_report->setFont(Look::verdana(9.75));
    m_report->document()->setDefaultFont(Look::verdana(9.75));
    {
        QPalette palette = m_report->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        m_report->setPalette(palette);
    }

    QPushButton* printButton = makeButton(this, "&Print", "cmdPrint");
    Look::place(printButton, ReportWindowLayout::Controls);
    QPushButton* saveButton = makeButton(this, "&Save", "cmdSave");
    Look::place(saveButton, ReportWindowLayout::Controls);
    saveButton->setFont(Look::msSansSerif(8.25));

    Banners::addForumLink(this, platform, ReportWindowLayout::Controls, true);
    const Banners::Band band = Banners::addBand(this, platform, ReportWindowLayout::Controls);
    band.coBrandOffer->raise();

    setTabOrder(m_report, printButton);
    setTabOrder(printButton, saveButton);
    m_report->setFocus();
    // No default button: a dialog would make its first auto-default button
    // the default one, drawn as such and pressed by Enter anywhere. Enter on a
    // focused button is handled in keyPressEvent instead.
    for (QPushButton* button : {printButton, saveButton})
        button->setAutoDefault(false);

    connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);
    connect(saveButton, &QPushButton::clicked, this, &ReportWindow::saveRequested);
    // Nothing of the report is to leave the program: whatever the box put on
    // the clipboard goes as soon as the box changes or the mouse is over it.
    // What the user copied elsewhere stays.
    connect(m_report, &QTextEdit::textChanged, this, [&platform] { platform.clearOwnClipboard(); });
    connect(box, &ReportTextBox::pointerActivity, this, [&platform] { platform.clearOwnClipboard(); });

    // Links first, so every footer's address becomes a link as it goes in.
    new ReportLinks(platform, m_report, this);
    composeReport(content);

    Look::centreOnScreen(this);
}

ReportWindow::~ReportWindow() = default;

const QTextDocument& ReportWindow::document() const
{
    return *m_report->document();
}

void ReportWindow::composeReport(const Report::ReportContent& content)
{
    ReportText::compose(*m_report->document(), content);
    // Open at the top of the report.
    m_report->moveCursor(QTextCursor::Start);
}

void ReportWindow::print()
{
    // Print the whole document, never just a selected part.
    QTextCursor cursor = m_report->textCursor();
    cursor.clearSelection();
    m_report->setTextCursor(cursor);
    // The user must be able to tell a printed report from a lost one; the
    // window stays open either way. Without a printer, a PDF file keeps it.
    if (m_platform.printDocument(*m_report->document()))
        return;
    if (PrintFailure::offerPdf(m_platform, this))
        emit pdfRequested();
}

void ReportWindow::keyPressEvent(QKeyEvent* event)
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
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call): not QDialog's Enter and Esc
        return;
    case Qt::Key_Escape:
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call): not QDialog's Enter and Esc
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
