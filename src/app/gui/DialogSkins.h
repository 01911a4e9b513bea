#pragma once

// Registers the wx skin of every dialog form with the user-interface services,
// so that platform::Ui().ShowDialog(form) finds it. Called once at start-up.
void RegisterDialogSkins();
