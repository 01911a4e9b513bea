// The program's entry point.
#include "app/gui/QuorvantelixApp.h"

wxIMPLEMENT_APP(QuorvantelixApp);
