#pragma once
// Placement of windows when they are shown, by the placement code of the settings file:
// 0 as designed, 1 to 3 the system's default, 4 centre of the screen, 5 centre of the desktop,
// 6 centre of the main window, 7 centre of the owner window. A window with no main window or
// owner to open over (the main window itself) opens in the centre of its screen under 6 and 7.

class QWidget;

namespace trell {

inline constexpr int kPlaceCentreOfMainWindow = 6;

// The code used for every window created from now on (the settings' ShowPosition).
void setShowPosition(int code);
int showPosition();

// Places `w` (before or just after it is shown) by the current code, relative to its parent.
void placeWindow(QWidget* w);
// The same by a given code (windows that always open in one place).
void placeWindow(QWidget* w, int code);

} // namespace trell
