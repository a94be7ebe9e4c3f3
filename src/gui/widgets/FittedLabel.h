#pragma once

#include <QLabel>

// A label whose text is drawn smaller, down to a floor, when it would not fit
// its fixed rectangle in the designed font: the reading's sentences and
// paragraphs must always be seen whole.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittedLabel(const QString& text, QWidget* parent = nullptr);

    // A reading label as the results window lays them out: top-left aligned,
    // in its own font and colour.
    static FittedLabel* add(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                            const QColor& colour, bool wrap);

    // The font the text is drawn in at the current text and size.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QString m_fittedText;
    mutable QSize m_fittedSize;
    mutable QFont m_fittedFor;
    mutable QFont m_fitted;
};
