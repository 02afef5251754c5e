#pragma once

// Ends the program right after a window's first painted frame: the window's
// first paint event starts the frame, and a zero timer fires once the frame,
// its child widgets and the flush to the screen are done.
//
// With the argument --phasen the program also prints, on standard output, the
// milliseconds since main began at each phase mark and at the first frame.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

class Phasen {
public:
    Phasen(int argc, char* argv[]) : an_(argc > 1 && std::strcmp(argv[1], "--phasen") == 0) {
        uhr_.start();
    }
    void marke(const char* name) const {
        if (an_)
            std::printf("%s %.2f\n", name, double(uhr_.nsecsElapsed()) / 1e6);
    }

private:
    bool an_;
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
                phasen_.marke("erstes_bild");
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    const Phasen& phasen_;
    bool gemalt_ = false;
};
