#include "results/frmCoworker.h"

#include "app/Application.h"

#include <QCloseEvent>

frmCoworker::frmCoworker(Application& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

frmCoworker::~frmCoworker() = default;

void frmCoworker::cmdPrint_Click() {}
void frmCoworker::cmdBack_Click() {}
void frmCoworker::cmdExit_Click() {}

void frmCoworker::closeEvent(QCloseEvent* event)
{
    event->accept();
}
