/*
 * Builds a printable QTextDocument of the trait map. compose writes a title line, then one table
 * with a caption row, a row per person with a level per trait and a bold row per level with its
 * counts, then the gap lines from TeamTraits and a closing line. titleFor turns a file path into
 * the title that compose is given.
 */
#include "gui/widgets/TeamPrintout.h"

#include "core/ProgramInfo.h"
#include "core/reading/ReadingTables.h"
#include "core/team/TeamTraits.h"
#include "gui/widgets/Look.h"

#include <QFileInfo>
#include <QTextCursor>
#include <QTextTable>

namespace TeamPrintout {

namespace {

const char* const kFunLine = "This reading is for fun and team conversation, not for hiring or evaluation.";

// Each cell is written through a fresh cursor at its start; new table cells are empty, so the text
// stands alone.
void writeCell(QTextTable* table, int row, int column, const QString& text, const QTextCharFormat& format)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.insertText(text, format);
}

} // namespace

QString titleFor(const QString& filePath)
{
    // An empty path has an empty file name, which gets the default title.
    const QString name = QFileInfo(filePath).fileName();
    if (name.isEmpty())
        return QStringLiteral("Team Reading");
    // ".cwt" matches in any case and chopped(4) drops exactly those characters: "Team.CWT" becomes
    // "Team"; other extensions stay.
    return name.endsWith(QStringLiteral(".cwt"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

std::unique_ptr<QTextDocument> compose(const Team& team, const QString& documentTitle)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(Look::verdana(7));
    document->setMetaInformation(QTextDocument::DocumentTitle, documentTitle);
    QTextCursor cursor(document.get());

    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat title = bold;
    title.setFont(Look::verdana(12, true));

    const QString heading = QStringLiteral("Team Reading");
    // The heading is not doubled for the default title; a file titled "Sales" gives "Team Reading:
    // Sales".
    cursor.insertText(documentTitle == heading ? heading : heading + QStringLiteral(": ") + documentTitle, title);
    cursor.insertBlock();

    const int traits = ReadingTables::TraitCount;
    const int people = static_cast<int>(team.size());
    const int levels = TeamTraits::kLevelCount;
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(0.5);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // One caption row, a row per person and a row per level, by one name column and a column per
    // trait: 4 people and 3 levels make 8 rows.
    QTextTable* table = cursor.insertTable(1 + people + levels, 1 + traits, format);

    writeCell(table, 0, 0, QStringLiteral("Name"), bold);
    for (int trait = 0; trait < traits; ++trait)
        writeCell(table, 0, 1 + trait, QString::fromUtf8(ReadingTables::TraitNames.at(static_cast<std::size_t>(trait))),
                  bold);
    for (int person = 0; person < people; ++person) {
        const auto at = static_cast<std::size_t>(person);
        writeCell(table, 1 + person, 0, QString::fromStdString(team.person(at).details.name), plain);
        for (int trait = 0; trait < traits; ++trait)
            writeCell(table, 1 + person, 1 + trait, QString::number(team.level(at, trait)), plain);
    }
    const TeamTraits::Counts counts = TeamTraits::countLevels(team);
    for (int level = 1; level <= levels; ++level) {
        // The header takes row 0, so level 1 follows the last person: with 4 people, row 5.
        const int row = people + level;
        writeCell(table, row, 0, QStringLiteral("At level %1").arg(level), bold);
        for (int trait = 0; trait < traits; ++trait) {
            // Counts are indexed by trait first, then by level - 1.
            const int count = counts.at(static_cast<std::size_t>(trait)).at(static_cast<std::size_t>(level - 1));
            writeCell(table, row, 1 + trait, QString::number(count), bold);
        }
    }

    // insertTable leaves the cursor inside the table; moving to End puts the following blocks
    // after it.
    cursor.movePosition(QTextCursor::End);
    for (const std::string& line : TeamTraits::gapLines(team)) {
        cursor.insertBlock();
        cursor.insertText(QString::fromStdString(line), plain);
    }
    // Two blocks leave an empty line before the closing sentence.
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(QString::fromUtf8(kFunLine), plain);
    return document;
}

} // namespace TeamPrintout
