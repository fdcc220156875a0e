#pragma once

#include "app/host/AppRun.h"

/// The desktop that the program runs on: its display, its graphics, its network and its browser.
namespace Quor::Tumbo::Desktop {

/// Before Qt's application exists: tells Qt which display to use, and to do without one if there is none.
void ChooseDisplay();

/// Also settles whether the window is drawn by the graphics card or in software.
Surroundings FindSurroundings();

/// Shows the run's screen, or says that there is no display for it.
void ShowWindow(const Surroundings& surroundings);

} // namespace Quor::Tumbo::Desktop
