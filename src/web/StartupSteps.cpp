#include "web/StartupSteps.h"

void CheckUpdateReminder(Application&) {}
void CoBrand_Randomize(Application&) {}
