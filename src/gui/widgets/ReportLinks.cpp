/*
 * Marks web addresses in rich text as links and opens them on a left click. relinkBlock finds a
 * block's addresses with WebAddress::findAll. Only when they differ from the spans already marked
 * does it strip the old marks, restoring the saved colour and underline, and then mark each new
 * span as a blue, underlined anchor. Each marked span carries private properties recording what it
 * replaced. ReportLinks relinks every block at construction and the touched blocks on each
 * contentsChange. A viewport event filter maps a left press to a character and opens its link if
 * LinkCheck::opensAsWritten allows it.
 */
#include "gui/widgets/ReportLinks.h"

#include "core/report/WebAddress.h"
#include "gui/widgets/LinkCheck.h"
#include "gui/widgets/PublisherPages.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <string_view>
#include <vector>

namespace {

// Marks the text this module made a link, with what it had before.
constexpr int kAutoLink = QTextFormat::UserProperty + 0x4C4B;
// The saved properties appear only on text that also carries kAutoLink. relinkBlock reads them
// back when it removes a link.
constexpr int kSavedForeground = kAutoLink + 1;
constexpr int kSavedUnderline = kAutoLink + 2;

const QColor kLinkColour{0, 0, 255};

// One format to set on the document range from start to end. Changes are collected while the
// fragments are walked and applied afterwards by applyChanges.
struct FormatChange {
    int start = 0;
    int end = 0;
    QTextCharFormat format;
};

struct LinkSpan {
    int start = 0; // in the document
    int length = 0;
    bool operator==(const LinkSpan&) const = default;
};

std::vector<LinkSpan> markedSpans(const QTextBlock& block)
{
    std::vector<LinkSpan> spans;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().hasProperty(kAutoLink))
            continue;
        // Adjacent marked fragments merge into one span. For example, fragments at 10 (length 4)
        // and 14 (length 6) become one span at 10 with length 10, the same shape as a findAll
        // result, so the comparison in relinkBlock works.
        if (!spans.empty() && spans.back().start + spans.back().length == fragment.position())
            spans.back().length += fragment.length();
        else
            spans.push_back({fragment.position(), fragment.length()});
    }
    return spans;
}

void applyChanges(QTextCursor& cursor, const std::vector<FormatChange>& changes)
{
    for (const auto& change : changes) {
        cursor.setPosition(change.start);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

// Makes the block's links match the addresses its text holds now.
void relinkBlock(QTextDocument* document, const QTextBlock& block)
{
    const QString text = block.text();
    std::vector<LinkSpan> wanted;
    for (const WebAddress::Range& range :
         WebAddress::findAll(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()))) {
        wanted.push_back({block.position() + static_cast<int>(range.start), static_cast<int>(range.length)});
    }
    // When the marks already match, the document is left untouched and no further contentsChange
    // is emitted.
    if (markedSpans(block) == wanted)
        return;

    QTextCursor cursor(document);
    std::vector<FormatChange> changes;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat format = fragment.charFormat();
        if (!format.hasProperty(kAutoLink))
            continue;
        // A saved brush is restored if there is one. Otherwise the foreground is cleared, so the
        // default colour shows again.
        if (format.hasProperty(kSavedForeground))
            format.setForeground(format.property(kSavedForeground).value<QBrush>());
        else
            format.clearForeground();
        // boolProperty gives false when no underline was saved.
        format.setFontUnderline(format.boolProperty(kSavedUnderline));
        for (const int property : {int(QTextFormat::IsAnchor), int(QTextFormat::AnchorHref), kAutoLink,
                                   kSavedForeground, kSavedUnderline})
            format.clearProperty(property);
        changes.push_back({fragment.position(), fragment.position() + fragment.length(), format});
    }
    applyChanges(cursor, changes);

    changes.clear();
    // This pass runs only after every old mark is gone, so the formats it saves belong to the text
    // itself, not to an earlier link.
    for (const LinkSpan& span : wanted) {
        const QString href = text.mid(span.start - block.position(), span.length);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A link can cover fragments with different formats, and each overlap keeps its own
            // format. For example, span 10–20 over fragments 8–15 and 15–25 gives the changes
            // 10–15 and 15–20.
            const int start = std::max(span.start, fragment.position());
            const int end = std::min(span.start + span.length, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            QTextCharFormat format = fragment.charFormat();
            // Only an explicit brush is saved. Without one, removing the link clears the
            // foreground instead.
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                format.setProperty(kSavedForeground, format.foreground());
            format.setProperty(kSavedUnderline, format.fontUnderline());
            format.setProperty(kAutoLink, true);
            format.setAnchor(true);
            format.setAnchorHref(href);
            format.setForeground(kLinkColour);
            format.setFontUnderline(true);
            changes.push_back({start, end, format});
        }
    }
    applyChanges(cursor, changes);
}

} // namespace

void ReportLinks::linkAddresses(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        relinkBlock(&document, block);
}

ReportLinks::ReportLinks(platform::Platform& platform, QTextEdit* box, QWidget* owner)
    : QObject(owner)
    , m_platform(platform)
    , m_box(box)
    , m_viewport(box->viewport())
    , m_document(box->document())
{
    m_viewport->installEventFilter(this);
    // The connection is kept so the destructor can cut it. m_document is a QPointer, so once the
    // document is destroyed, contentsChanged does nothing.
    m_connection = connect(m_document, &QTextDocument::contentsChange, this, &ReportLinks::contentsChanged);
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        relink(block);
}

ReportLinks::~ReportLinks()
{
    disconnect(m_connection);
    if (m_viewport)
        m_viewport->removeEventFilter(this);
}

QTextEdit* ReportLinks::box() const
{
    return m_box;
}

bool ReportLinks::eventFilter(QObject* watched, QEvent* event)
{
    // Check the event before touching the box: while the box is being
    // destroyed its viewport still sends events through here.
    if (event->type() == QEvent::MouseButtonPress && watched == m_viewport && m_box) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            openLinkAt(mouse->position());
    }
    // The box goes on to handle every event as usual.
    return false;
}

void ReportLinks::contentsChanged(int from, int, int charsAdded)
{
    // setCharFormat inside relinkBlock emits contentsChange straight back into this slot.
    // m_relinking makes those calls return at once instead of relinking again.
    if (m_relinking || !m_document)
        return;
    QTextDocument* document = m_document;
    // Relinks every block from the one holding from up to the one holding from + charsAdded, which
    // covers blocks the change split or inserted.
    const QTextBlock last = document->findBlock(from + charsAdded);
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        relink(block);
        if (block == last)
            break;
    }
}

void ReportLinks::relink(const QTextBlock& block)
{
    m_relinking = true;
    relinkBlock(m_document, block);
    m_relinking = false;
}

// The document position of the character under a point of the viewport,
// or -1 where there is no character.
int ReportLinks::characterAt(const QPointF& viewportPos) const
{
    QTextDocument* document = m_document;
    // The viewport shows the document shifted by the scroll bars, so their values are added to map
    // the point into document coordinates.
    const QPointF pos =
        viewportPos + QPointF(m_box->horizontalScrollBar()->value(), m_box->verticalScrollBar()->value());
    // With ExactHit, a point outside any text gives -1, so clicks in empty space open nothing.
    const int cursorPos = document->documentLayout()->hitTest(pos, Qt::ExactHit);
    if (cursorPos < 0)
        return -1;
    // The hit gives the nearer edge; the character is left of it when the
    // point lies left of that edge.
    const QTextBlock block = document->findBlock(cursorPos);
    const QTextLayout* layout = block.layout();
    const int inBlock = cursorPos - block.position();
    const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
    // For example, a click on the right half of character 5 gives cursor position 6. The point
    // lies left of position 6's x, so 5 is returned. The textStart test keeps a line's first
    // character from stepping back onto the previous line.
    if (line.isValid() && inBlock > line.textStart() && pos.x() < layout->position().x() + line.cursorToX(inBlock))
        return cursorPos - 1;
    // block.length() counts the block separator, so the block's last character is at length - 2.
    if (inBlock >= block.length() - 1)
        return -1; // past the block's last character
    return cursorPos;
}

// Opens the link whose text lies under the point. QTextEdit::anchorAt would
// take the right half of a link's last character for the character after it.
void ReportLinks::openLinkAt(const QPointF& viewportPos)
{
    const int character = characterAt(viewportPos);
    if (character < 0)
        return;
    const QTextBlock block = m_document->findBlock(character);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.contains(character))
            continue;
        const QTextCharFormat format = fragment.charFormat();
        // The fragment holding the character decides. An anchor that lacks kAutoLink is not
        // opened.
        if (!format.hasProperty(kAutoLink) || !format.isAnchor())
            return;
        const std::string address =
            format.anchorHref().left(static_cast<int>(WebAddress::kMaxLinkLength)).toStdString();
        if (LinkCheck::opensAsWritten(address))
            PublisherPages::openUrl(m_platform, address);
        return;
    }
}
