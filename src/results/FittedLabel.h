#pragma once

#include <QLabel>

// A label whose text is drawn smaller, down to a floor, when it would not fit
// its fixed rectangle in the designed font: the reading's sentences and
// paragraphs must always be seen whole.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittedLabel(const QString& text, QWidget* parent = nullptr);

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
