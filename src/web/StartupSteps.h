#pragma once

class Application;

// Start-up steps of the web subsystem.
// Asks about an update when the last reminder lies more than 14 days away.
void CheckUpdateReminder(Application& app);
// Draws which banner offer the main window shows in front.
void CoBrand_Randomize(Application& app);
