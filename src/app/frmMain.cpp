#include "app/frmMain.h"

#include "app/Application.h"

#include <QCloseEvent>

frmMain::frmMain(Application& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

frmMain::~frmMain() = default;

void frmMain::cmdProceed_Click() {}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
}
