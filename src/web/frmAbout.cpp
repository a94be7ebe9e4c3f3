#include "web/frmAbout.h"

#include "platform/Platform.h"

frmAbout::frmAbout(platform::Platform& platform, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
{
}

frmAbout::~frmAbout() = default;
