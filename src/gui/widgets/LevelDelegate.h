#pragma once

#include <QStyledItemDelegate>

// Draws a trait level as its number beside a shape: three bars of rising
// height, as many filled as the level, so the level never rests on colour.
// Cells without a level are drawn as usual.
class LevelDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LevelDelegate(int levelRole, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_levelRole;
};
