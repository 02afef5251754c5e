#pragma once

// Ends the program right after a window's first painted frame: the window's
// first paint event starts the frame, and a zero timer fires once the frame,
// its child widgets and the flush to the screen are done.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class ErstesBild : public QObject {
public:
    explicit ErstesBild(QWidget& fenster) { fenster.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gemalt_) {
            gemalt_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    bool gemalt_ = false;
};
