#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

#include <memory>

class QTableView;

// A header that measures each section's text once. Qt measures every section
// of a header afresh whenever the header's size hint is asked for again, after
// a model reset, a resized section or the header being shown, and each measure
// lays the text out; with 200 names that was most of opening the team window.
// The sizes are Qt's own, remembered by text, and headers in the same font
// share them.
class MeasuredHeader final : public QHeaderView {
public:
    // Section sizes by text, for the font and style they were measured in.
    class Sizes {
    public:
        // From here on, sizes not asked for since the previous call are
        // forgotten: what a team no longer shows does not pile up.
        void startRound();

    private:
        friend class MeasuredHeader;
        QFont m_font;
        const QStyle* m_style = nullptr;
        QHash<QString, QSize> m_current;
        QHash<QString, QSize> m_previous;
    };

    MeasuredHeader(Qt::Orientation orientation, std::shared_ptr<Sizes> sizes, QWidget* parent = nullptr);

    // Both headers of the view become measured ones, set up as the view's own
    // headers were.
    static void install(QTableView* view, const std::shared_ptr<Sizes>& sizes);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    std::shared_ptr<Sizes> m_sizes;
};
