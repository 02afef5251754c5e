#pragma once

#include "dienste.h"

#include <QObject>
#include <QPointer>

#include <chrono>

class QThread;

namespace dosalix::ui {

// Prints an image of a window on the system's default printer. The printing
// system is asked and the job is sent on a thread of its own: a print server
// that does not answer would otherwise freeze the window for a minute. One
// print at a time; a click during a print is told so.
class QtDrucker : public Fensterdrucker {
public:
    // How long the window waits for the printing system before it tells the
    // user that it does not answer.
    explicit QtDrucker(std::chrono::milliseconds frist = std::chrono::seconds(12));
    ~QtDrucker() override;
    void drucke(QWidget& fenster, Fertig fertig) override;

private:
    std::chrono::milliseconds frist_;
    QObject kontext_; // receives the outcome on the window's thread
    QPointer<QThread> auftrag_;
};

} // namespace dosalix::ui
