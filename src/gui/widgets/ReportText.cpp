/*
 * Fills a document with a report. It sets the default font, clears the document, and appends each
 * run from Report::composeReport through one cursor, in bold or normal weight and in the run's RGB
 * colour.
 */
#include "gui/widgets/ReportText.h"

#include "gui/widgets/Look.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace ReportText {

void compose(QTextDocument& document, const Report::ReportContent& content)
{
    document.setDefaultFont(Look::verdana(9.75));
    document.clear();
    QTextCursor cursor(&document);
    Report::composeReport(content, [&cursor](const Report::Run& run) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
        cursor.insertText(QString::fromStdString(run.text), format);
    });
}

} // namespace ReportText
