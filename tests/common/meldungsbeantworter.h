#pragma once

// Answers the program's real modal message boxes from inside a test.
//
//   Meldungsbeantworter boxen;
//   boxen.erwarte(QMessageBox::Ok);        // answer the next box with OK
//   QTest::mouseClick(knopf, Qt::LeftButton);
//   QCOMPARE(boxen.gesehen().at(0).text, "…");
//
// Every box that appears is recorded (text, title, icon, buttons, default
// button) and answered with the next expected button. A box that nobody
// expected is recorded with unerwartet = true, closed with its escape or first
// button so the test cannot hang, and fails the test in the destructor.
//
// A long walk that meets whatever box comes answers them all instead:
//
//   boxen.beantworteAlle([](const GeseheneMeldung& m) { ... });  // OK, or No
//
// A box is answered as soon as it is shown (its show event); a timer looks for
// one as well, in case a box was shown before the answerer existed.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

struct GeseheneMeldung {
    QString text;
    QString titel;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> knoepfe;
    QMessageBox::StandardButton standardknopf = QMessageBox::NoButton;
    bool unerwartet = false;
};

class Meldungsbeantworter : public QObject {
public:
    Meldungsbeantworter() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { pruefe(); });
        timer_.start();
        qApp->installEventFilter(this);
    }
    ~Meldungsbeantworter() override {
        qApp->removeEventFilter(this);
        timer_.stop();
        for (const auto& m : gesehen_)
            if (m.unerwartet)
                QTest::qFail(qPrintable(QStringLiteral("unerwartete Meldung: ") + m.text), __FILE__,
                             __LINE__);
    }

    // Answer the next box by clicking this button. A callback, when given,
    // runs while the box is open (to look at the window behind it).
    void erwarte(QMessageBox::StandardButton knopf, std::function<void()> waehrenddessen = {}) {
        erwartet_.append({knopf, std::move(waehrenddessen)});
    }
    // Press a key in the next box instead of clicking (Escape, Enter, ...);
    // the box stays open if the key does not close it, and is then answered
    // with `danach`.
    void erwarteTaste(Qt::Key taste, QMessageBox::StandardButton danach) {
        Erwartung e{danach, {}};
        e.taste = taste;
        erwartet_.append(e);
    }
    // Try the title-bar close button first, then answer with `danach`.
    void erwarteSchliessen(QMessageBox::StandardButton danach) {
        Erwartung e{danach, {}};
        e.schliessen = true;
        erwartet_.append(e);
    }

    // Answer every box that no expectation is left for: Yes/No boxes with No,
    // all others with OK. The callback, when given, runs while each box is
    // open.
    void beantworteAlle(std::function<void(const GeseheneMeldung&)> beiJeder = {}) {
        alle_ = true;
        beiJeder_ = std::move(beiJeder);
    }

    const QList<GeseheneMeldung>& gesehen() const { return gesehen_; }
    int offen() const { return int(erwartet_.size()); }
    // Whether the box stayed open after the key or the close attempt.
    const QList<bool>& bliebOffen() const { return bliebOffen_; }

private:
    struct Erwartung {
        QMessageBox::StandardButton knopf;
        std::function<void()> waehrenddessen;
        Qt::Key taste = Qt::Key_unknown;
        bool schliessen = false;
    };

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(objekt))
                // Answered from the box's own event loop, once it runs.
                QMetaObject::invokeMethod(
                    this, [this, box = QPointer<QMessageBox>(box)] { pruefe(box); },
                    Qt::QueuedConnection);
        return false;
    }

    void pruefe() { pruefe(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }
    void pruefe(QPointer<QMessageBox> box) {
        if (!box || box == letzte_ || !box->isVisible())
            return;
        letzte_ = box;
        GeseheneMeldung m;
        m.text = box->text();
        m.titel = box->windowTitle();
        m.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            m.knoepfe.append(box->standardButton(b));
        if (box->defaultButton())
            m.standardknopf = box->standardButton(box->defaultButton());
        if (erwartet_.isEmpty() && alle_) {
            gesehen_.append(m);
            if (beiJeder_)
                beiJeder_(m);
            const bool jaNein =
                m.knoepfe.contains(QMessageBox::Yes) && m.knoepfe.contains(QMessageBox::No);
            QAbstractButton* b = box->button(jaNein ? QMessageBox::No : QMessageBox::Ok);
            if (!b)
                b = box->buttons().value(0);
            if (b && !box.isNull() && box->isVisible())
                b->click();
            return;
        }
        if (erwartet_.isEmpty()) {
            m.unerwartet = true;
            gesehen_.append(m);
            QAbstractButton* raus =
                box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
            if (raus)
                raus->click();
            return;
        }
        gesehen_.append(m);
        Erwartung e = erwartet_.takeFirst();
        if (e.waehrenddessen)
            e.waehrenddessen();
        if (e.taste != Qt::Key_unknown) {
            QTest::keyClick(box, e.taste);
            bliebOffen_.append(!box.isNull() && box->isVisible());
        } else if (e.schliessen) {
            box->close();
            bliebOffen_.append(!box.isNull() && box->isVisible());
        }
        if (!box.isNull() && box->isVisible()) {
            if (QAbstractButton* b = box->button(e.knopf))
                b->click();
        }
    }

    QTimer timer_;
    QPointer<QMessageBox> letzte_;
    QList<Erwartung> erwartet_;
    QList<GeseheneMeldung> gesehen_;
    QList<bool> bliebOffen_;
    bool alle_ = false;
    std::function<void(const GeseheneMeldung&)> beiJeder_;
};
