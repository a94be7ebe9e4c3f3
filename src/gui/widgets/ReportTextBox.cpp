#include "gui/widgets/ReportTextBox.h"

#include "platform/Platform.h"

#include <QKeyEvent>
#include <QMimeData>

ReportTextBox::ReportTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Links react to the mouse (the hand pointer); text cannot be selected, so
    // nothing can be copied or dragged out, and the X11 selection stays as the
    // user left it.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    viewport()->setMouseTracking(true);
}

void ReportTextBox::keyPressEvent(QKeyEvent* event)
{
    // A selection set by the program must not reach the clipboard either.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ReportTextBox::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    emit pointerActivity();
}

void ReportTextBox::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    emit pointerActivity();
}

void ReportTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    emit pointerActivity();
}

QMimeData* ReportTextBox::createMimeDataFromSelection() const
{
    // Reached only by a drag or a copy from code; either way, nothing of the
    // report goes with it, only the mark that lets the window empty the
    // clipboard of it again.
    auto* data = new QMimeData;
    data->setData(QLatin1String(platform::kReportMimeType), {});
    return data;
}
