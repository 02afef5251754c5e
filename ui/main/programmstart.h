#pragma once

// The program's start-up in one place. main runs it, and the window tests, the
// benchmarks and the tools start the main window through it, so that they
// start it exactly as the program does.

// moc cannot read the umlaut identifiers of the window's header.
#ifndef Q_MOC_RUN

#include "main/form1.h"

#include <functional>
#include <memory>

namespace dosalix::ui {

// Sets the running application up once, before its first window: the desktop
// file name that links the window to the launcher entry and its icon on
// Wayland desktops, the windows' role for screen readers, Qt's German texts,
// and the program's Tahoma as the application font, so that message boxes and
// menus match the windows. A file of these that is missing is told once the
// main window is up (starteHauptfenster).
// Calling it again does nothing.
void richteAnwendungEin();

// Called between the steps of the start-up; the start-up benchmark marks its
// phases here.
struct Startschritte {
    std::function<void()> eingerichtet; // the application is set up
    std::function<void(Form1&)> gebaut; // the main window is built, not shown yet
};

// Starts the program on a running QApplication: sets the application up,
// builds the main window with these services and separators and runs its
// Form_Load, which shows it. When the face or Qt's German texts are missing,
// the first start tells so in a message box of these services.
std::unique_ptr<Form1> starteHauptfenster(Plattformdienste dienste = Plattformdienste::standard(),
                                          Zahlenformat format = Form1::systemZahlenformat(),
                                          const Startschritte& schritte = {});

} // namespace dosalix::ui

#endif // Q_MOC_RUN
