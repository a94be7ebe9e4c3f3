#pragma once

#include <string_view>

class frmCoworker;

// Writes the reading of two signs (the user's first) into the results window.
void FillResultsWindow(frmCoworker& window, std::string_view userSign, std::string_view coworkerSign);
