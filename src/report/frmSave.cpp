#include "report/frmSave.h"

#include "app/Application.h"
#include "results/frmCoworker.h"

#include <QTextEdit>

frmSave::frmSave(Application& app, frmCoworker& results, QWidget* parent)
    : QDialog(parent)
    , m_app(app)
    , m_results(results)
{
    RTB = new QTextEdit(this);
}

frmSave::~frmSave() = default;

void frmSave::cmdPrint_Click() {}
void frmSave::cmdSave_Click() {}
