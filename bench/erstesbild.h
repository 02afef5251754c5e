#pragma once

// Ends the program right after a window's first painted frame: the window's
// first paint event starts the frame, and a zero timer fires once the frame,
// its child widgets and the flush to the screen are done.
//
// With the argument --phasen the program also prints, on standard output, the
// milliseconds since main began at each phase mark and at the first frame.
// With --uhr it prints the wall-clock time of the first frame instead
// ("uhr <microseconds since 1970>"), so that the caller, which knows when it
// started the program, gets the start-up to the first frame without the
// program's end.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>

class Phasen {
public:
    Phasen(int argc, char* argv[])
        : an_(argc > 1 && std::strcmp(argv[1], "--phasen") == 0),
          wanduhr_(argc > 1 && std::strcmp(argv[1], "--uhr") == 0) {
        uhr_.start();
    }
    void marke(const char* name) const {
        if (an_)
            std::printf("%s %.2f\n", name, double(uhr_.nsecsElapsed()) / 1e6);
    }
    void erstesBild() const {
        marke("erstes_bild");
        if (wanduhr_) {
            const auto jetzt = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            std::printf("uhr %lld\n", static_cast<long long>(jetzt.count()));
            std::fflush(stdout);
        }
    }

private:
    bool an_;
    bool wanduhr_;
    QElapsedTimer uhr_;
};

class ErstesBild : public QObject {
public:
    ErstesBild(QWidget& fenster, const Phasen& phasen) : phasen_(phasen) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gemalt_) {
            gemalt_ = true;
            QTimer::singleShot(0, qApp, [this] {
                phasen_.erstesBild();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    const Phasen& phasen_;
    bool gemalt_ = false;
};
