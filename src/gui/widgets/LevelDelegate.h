#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStyledItemDelegate>

#include <optional>

// Draws a trait level as its number beside a shape: three bars of rising
// height, as many filled as the level, on a shade of the palette's highlight
// that deepens with the level, so a map shows its pattern at a glance and the
// level never rests on colour alone. Cells with a count row (countRole, the
// first count row 1) are set apart with a plain panel, the first with a rule
// above it; other cells are drawn as usual.
class LevelDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LevelDelegate(int levelRole, int countRole = -1, QObject* parent = nullptr);

    // The shade behind a level, 1 to 3, in the palette.
    static QColor shade(const QPalette& palette, int level);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // What drawing a level measures, for the font it was measured in: the
    // cells share one font and three numbers, and shaping them again for every
    // cell cost more than drawing the bars.
    struct Measures {
        QFont font;
        QSizeF bars;
        int gap = 0;
        QHash<QString, int> numbers;
    };
    Measures& measuresFor(const QFont& font) const;
    static int numberWidth(Measures& measures, const QString& number);

    int m_levelRole;
    int m_countRole;
    mutable std::optional<Measures> m_measures;
};
