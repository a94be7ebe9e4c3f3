#pragma once

#include <QLabel>

// A picture box showing one of the twelve sign pictures. The picture is drawn
// when first needed and again when the screen's pixel ratio differs.
class SignPictureBox : public QLabel {
    Q_OBJECT
public:
    explicit SignPictureBox(int item, QWidget* parent = nullptr);

    // Shows sign picture 1 to 12 now.
    void setItem(int item);
    int item() const { return m_item; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void render();

    int m_item;
    qreal m_renderedRatio = 0;
};
