// Every text of the program is German, so the toolkit's own dialogs (the colour dialog, the
// buttons of message boxes) speak German too, whatever the user's locale.
#pragma once

class QCoreApplication;

// Loads the toolkit's German translation for App; false where it is not installed.
bool InstallGermanDialogs(QCoreApplication& App);
