#pragma once
// The main window's side of the accessories dialog: what the dialog reads
// of the main window (registered at start-up), its button, and the
// showing of a stored accessory position.

// Registers the main window as the dialog's host.
void InstallAccessoryHost();
// `cmdZubeh_Click`: the dialog for the damper of the main window, modal;
// afterwards the lip seal is the main window's own choice again.
void OpenAccessoriesDialog();
// The end of `RestoreEingaben` for a loaded accessory position (one with
// a CurrentEinga2): the dialog restores that position and is shown
// modally. The result is RestoreEingaben's: false, nothing more to do.
bool ShowStoredAccessoryPosition();
