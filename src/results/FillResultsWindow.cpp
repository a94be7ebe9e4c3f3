#include "results/FillResultsWindow.h"

void FillResultsWindow(frmCoworker&, std::string_view, std::string_view) {}
