// The program's own answers to assistive tools (screen readers): track bars report the numbers
// shown, top-level widgets are windows, and controls that only serve the program's code stay out
// of sight.
#pragma once

class QWidget;

// Idempotent. Qt keeps the first interface it makes for a widget, so this must run before the
// first window is built.
void InstallAccessibility();

// W is left out of its parent's accessible children and sends no accessibility events of its own
// making.
void HideFromAssistiveTools(QWidget* W);
