#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace dosalix::ui {

// Modal message boxes without icon.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    // The message as text, titled "Dosalix", one OK button.
    virtual void hinweis(QWidget* fenster, const QString& text) = 0;
    // Yes and No, Yes the default; neither Escape nor the close button
    // dismisses it. Returns 6 for Yes and 7 for No.
    virtual int frageJaNein(QWidget* fenster, const QString& text, const QString& titel) = 0;
};

// Starts a command line of the program ("explorer.exe http://...") with a
// window style, without waiting. `ausgang` learns the outcome exactly once,
// at once or later from the event loop: false when the command could not be
// started or its opener reported a failure, true otherwise.
class Befehlsstarter {
public:
    using Ausgang = std::function<void(bool gelungen)>;
    virtual ~Befehlsstarter() = default;
    virtual void starte(const QString& befehlszeile, int fensterstil, Ausgang ausgang) = 0;
};

// Prints an image of a window, as it is shown at the call, on the default
// printer and ends the document, without making the window wait for the
// printing system. `fertig` learns the outcome exactly once, at once or later
// from the event loop: a German message for the user when printing failed,
// nothing when the job went to the printer.
class Fensterdrucker {
public:
    using Fertig = std::function<void(std::optional<QString> fehler)>;
    virtual ~Fensterdrucker() = default;
    virtual void drucke(QWidget& fenster, Fertig fertig) = 0;
};

// The services a window receives from outside; tests hand in fakes where the
// real service would leave the machine.
struct Plattformdienste {
    std::shared_ptr<Meldungen> meldungen;
    std::shared_ptr<Befehlsstarter> starter;
    std::shared_ptr<Fensterdrucker> drucker;

    // The production services: QMessageBox, the desktop's URL opener, QPrinter.
    static Plattformdienste standard();
};

// Starts a command line; when that fails, tells the user which address to
// open by hand. The program goes on either way.
void starteBefehlszeile(QWidget* fenster, Plattformdienste& dienste, const QString& befehlszeile);

} // namespace dosalix::ui
