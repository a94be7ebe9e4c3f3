#include "web/frmNagScreen2.h"

#include "app/Application.h"

#include <QCloseEvent>

frmNagScreen2::frmNagScreen2(Application& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

frmNagScreen2::~frmNagScreen2() = default;

void frmNagScreen2::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_app.QuitApplication();
}
