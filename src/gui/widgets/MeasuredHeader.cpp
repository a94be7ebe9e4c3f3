#include "gui/widgets/MeasuredHeader.h"

#include <QEvent>
#include <QTableView>

#include <utility>

void MeasuredHeader::Sizes::startRound()
{
    m_previous = std::exchange(m_current, {});
}

MeasuredHeader::MeasuredHeader(Qt::Orientation orientation, std::shared_ptr<Sizes> sizes, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_sizes(std::move(sizes))
{
}

void MeasuredHeader::install(QTableView* view, const std::shared_ptr<Sizes>& sizes)
{
    const auto replace = [&](QHeaderView* old, Qt::Orientation orientation) {
        auto* header = new MeasuredHeader(orientation, sizes, view);
        header->setSectionsClickable(old->sectionsClickable());
        header->setHighlightSections(old->highlightSections());
        return header;
    };
    // The view deletes the headers it replaces.
    view->setHorizontalHeader(replace(view->horizontalHeader(), Qt::Horizontal));
    view->setVerticalHeader(replace(view->verticalHeader(), Qt::Vertical));
}

QSize MeasuredHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel* source = model();
    const Qt::Orientation along = orientation();
    // A section with a size, font or icon of its own, or a sort indicator
    // beside it, is measured by Qt each time.
    if (!source || isSortIndicatorShown() || source->headerData(logicalIndex, along, Qt::SizeHintRole).isValid()
        || source->headerData(logicalIndex, along, Qt::FontRole).isValid()
        || source->headerData(logicalIndex, along, Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);

    ensurePolished();
    Sizes& sizes = *m_sizes;
    if (sizes.m_style != style() || sizes.m_font != font()) {
        sizes.m_current.clear();
        sizes.m_previous.clear();
        sizes.m_style = style();
        sizes.m_font = font();
    }
    const QString text = source->headerData(logicalIndex, along, Qt::DisplayRole).toString();
    if (const auto found = sizes.m_current.constFind(text); found != sizes.m_current.cend())
        return *found;
    QSize size;
    if (const auto kept = sizes.m_previous.constFind(text); kept != sizes.m_previous.cend())
        size = *kept;
    else
        size = QHeaderView::sectionSizeFromContents(logicalIndex);
    sizes.m_current.insert(text, size);
    return size;
}

bool MeasuredHeader::event(QEvent* event)
{
    // A new style may measure differently, even in an equal font, and so may
    // an equal font on a screen of another resolution.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        m_sizes->m_style = nullptr;
    return QHeaderView::event(event);
}
