#pragma once

// What the long-day benchmarks share: the rounds (a warm-up, then the measured
// rounds with a memory point every hundred), waiting for the window system
// with the event loop running, and the report on standard output:
//
//   punkt <rounds after the warm-up> <working set KB> <private KB>
//   fenster <top-level widgets after the warm-up> <after the last round>
//   fehler <waits that timed out>
//   stil <the style the widgets are drawn with>
//
// Arguments: [WARM-UP ROUNDS [MEASURED ROUNDS]] and the program's own options
// (any argument starting with "--").
#include "speicher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace langertag {

inline int fehler = 0;

// Runs the event loop, deferred deletions included, until the condition holds;
// false (and one fault counted) after ten seconds.
template <class Bedingung> bool warteBis(Bedingung bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 10000) {
            ++fehler;
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!bedingung())
            QThread::usleep(500);
    }
    return true;
}

// Counts the paint events that windows themselves receive, from the moment it
// is made: a window may paint while it is being shown, before the caller
// knows it.
class Bildzaehler : public QObject {
public:
    Bildzaehler() { qApp->installEventFilter(this); }
    [[nodiscard]] bool gemalt(const QObject* fenster) const { return gemalte_.contains(fenster); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && objekt->isWidgetType() &&
            static_cast<QWidget*>(objekt)->isWindow())
            gemalte_.insert(objekt);
        return false;
    }

private:
    QSet<const QObject*> gemalte_;
};

// Runs a step and lets the window system show its outcome: waits until the
// window has painted a frame after it.
inline void mitBild(QWidget* fenster, const std::function<void()>& schritt) {
    Bildzaehler zaehler;
    schritt();
    warteBis([&] { return zaehler.gemalt(fenster); });
    QCoreApplication::processEvents();
}

// Opens a window with `oeffnen`, waits until it is exposed and painted, closes
// it with `schliessen` and waits until it is gone: deleted (and `offen` null)
// if it is deleted on close, else hidden.
template <class Offen>
void oeffneUndSchliesse(const std::function<void()>& oeffnen, Offen offen,
                        const std::function<void(QWidget*)>& schliessen) {
    QPointer<QWidget> fenster;
    {
        Bildzaehler zaehler;
        oeffnen();
        fenster = offen();
        if (!fenster) {
            ++fehler;
            return;
        }
        warteBis([&] {
            return !fenster || (fenster->windowHandle() && fenster->windowHandle()->isExposed() &&
                                zaehler.gemalt(fenster));
        });
    }
    QCoreApplication::processEvents();
    if (!fenster) {
        ++fehler;
        return;
    }
    // Closing clears the attribute and deletes the window later.
    const bool loeschen = fenster->testAttribute(Qt::WA_DeleteOnClose);
    schliessen(fenster);
    warteBis([&] { return loeschen ? !fenster && !offen() : !fenster->isVisible(); });
}

struct Runden {
    int aufwaermen = 600;
    int gemessen = 1000;
};

inline Runden liesRunden(int argc, char* argv[]) {
    Runden r;
    int zahl = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0)
            continue;
        (zahl++ == 0 ? r.aufwaermen : r.gemessen) = std::atoi(argv[i]);
    }
    return r;
}

inline bool hatOption(int argc, char* argv[], const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

inline void punkt(int runde) {
    const Speicher s = speicherJetzt();
    std::printf("punkt %d %lld %lld\n", runde, s.arbeitKb, s.privatKb);
    std::fflush(stdout);
}

// The warm-up, then the measured rounds with a point at their start, every
// hundred rounds and at the end; the top-level widgets after each phase.
inline int laufe(const Runden& runden, const std::function<void(int)>& runde) {
    for (int i = 0; i < runden.aufwaermen; ++i)
        runde(i);
    const auto fensterDanach = QApplication::topLevelWidgets().size();
    punkt(0);
    for (int i = 1; i <= runden.gemessen; ++i) {
        runde(runden.aufwaermen + i);
        if (i % 100 == 0 || i == runden.gemessen)
            punkt(i);
    }
    std::printf("fenster %lld %lld\nfehler %d\nstil %s\n", static_cast<long long>(fensterDanach),
                static_cast<long long>(QApplication::topLevelWidgets().size()), fehler,
                qPrintable(QApplication::style()->name()));
    std::fflush(stdout);
    return fehler == 0 ? 0 : 1;
}

} // namespace langertag
