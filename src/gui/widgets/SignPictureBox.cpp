/*
 * A label showing one sign picture. It is redrawn when the item changes, and when it is shown or
 * moved to a screen whose device pixel ratio differs from the last one drawn at. m_renderedRatio
 * starts at 0, so the first show always draws.
 */
#include "gui/widgets/SignPictureBox.h"

#include "gui/widgets/SignPictures.h"

#include <QEvent>

SignPictureBox::SignPictureBox(int item, QWidget* parent)
    : QLabel(parent)
    , m_item(item)
{
    setAlignment(Qt::AlignCenter);
    setAccessibleName(SignPictures::key(item));
}

void SignPictureBox::setItem(int item)
{
    m_item = item;
    setAccessibleName(SignPictures::key(item));
    render();
}

void SignPictureBox::showEvent(QShowEvent* event)
{
    if (m_renderedRatio != devicePixelRatioF())
        render();
    QLabel::showEvent(event);
}

bool SignPictureBox::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal && isVisible() && m_renderedRatio != devicePixelRatioF())
        render();
    return QLabel::event(event);
}

void SignPictureBox::render()
{
    m_renderedRatio = devicePixelRatioF();
    setPixmap(SignPictures::picture(m_item, m_renderedRatio));
}
