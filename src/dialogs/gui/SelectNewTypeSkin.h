#pragma once

// The window of the two-choice chooser: the message, two radio buttons, Cancel and OK.

#include "dialogs/SelectNewType.h"

class wxWindow;

platform::DialogResult ShowSelectNewType(SelectNewType& form, wxWindow* parent);
