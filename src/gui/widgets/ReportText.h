#pragma once

#include "core/report/ReportDocument.h"

class QTextDocument;

// The report's text in a document: its runs in their weights and colours, in
// the report's font. The report window shows it, the printer and the PDF
// file get the same.
namespace ReportText {

void compose(QTextDocument& document, const Report::ReportContent& content);

} // namespace ReportText
