#pragma once

#include <QLabel>

// A label that acts as a link: hand pointer, and a click (left button pressed
// and released over it) emits clicked(). Assistive technology sees a link
// whose press action clicks it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
