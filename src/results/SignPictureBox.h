#pragma once

#include <QLabel>

// A picture box showing one item of the sign image list. The picture is drawn
// when first needed and again when the screen's pixel ratio differs.
class SignPictureBox : public QLabel {
    Q_OBJECT
public:
    explicit SignPictureBox(int item, QWidget* parent = nullptr);

    // Shows item 1 to 12 of the image list now.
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
