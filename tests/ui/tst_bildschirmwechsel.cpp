// The main window's pictures when the window changes between screens of other
// scales (a laptop at 200 % docked to a monitor at 100 %), and when the window
// is drawn into an image of another resolution. Runs on the offscreen platform
// with two screens (zwei-bildschirme.json): "Arbeitsplatz 100" at 100 %,
// "Laptop 200" at 200 %.
// The laptop's scale is given as X11 gives it, by the screen's logical DPI
// (192 on a base of 96): Qt's high-DPI scaling makes that a factor of 2 for the
// screen and for every window on it, on the offscreen platform as on xcb. The
// offscreen platform's own "dpr" of a screen is not used: Qt 6.4's widgets
// took their ratio from their screen, Qt 6.8's take it from their window, and
// the offscreen platform's windows report 1 whatever their screen's "dpr" says.
// (Wayland windows report their output's scale themselves: tst_wayland_200.)

#include "testfenster.h"

#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QWindow>

using dosalix::ui::Form1;

namespace {

QScreen* bildschirm(const QString& name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// A picture file's pixels as the window draws them on its white ground.
QImage datei(const QString& pfad) {
    QImage bild = QImageReader(pfad).read().convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1); // Qt gives "@2x" files a ratio of 2
    return bild;
}

// The control as it is drawn now, in device pixels.
QImage gezeichnet(QWidget* element) {
    QImage bild = element->grab().toImage().convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1);
    return bild;
}

QString zweifach(QString pfad) {
    return pfad.insert(pfad.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

} // namespace

class TestBildschirmwechsel : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    // Moves the main window to a screen and waits until it is drawn there.
    bool aufBildschirm(const QString& name) {
        QScreen* ziel = bildschirm(name);
        if (!ziel)
            return false;
        form->windowHandle()->setScreen(ziel);
        form->move(ziel->geometry().topLeft() + QPoint(40, 40));
        return QTest::qWaitFor([&] { return form->screen() == ziel && form->isVisible(); }) &&
               QTest::qWaitForWindowExposed(form.get());
    }

private slots:
    void initTestCase() {
        QVERIFY2(bildschirm(QStringLiteral("Arbeitsplatz 100")) &&
                     bildschirm(QStringLiteral("Laptop 200")),
                 "die beiden Bildschirme aus zwei-bildschirme.json fehlen");
    }
    void init() {
        QVERIFY(oeffneHauptfenster(form, dosalix::ui::Plattformdienste::standard(),
                                   Form1::systemZahlenformat(), Warte::BisSichtbar));
        QVERIFY(aufBildschirm(QStringLiteral("Arbeitsplatz 100")));
    }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void bilder_data() {
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("Logo") << "Image1"
                              << ":/bilder/logo-75x75.ppm";
        QTest::newRow("Korvex") << "Image5"
                                << ":/bilder/korvex-80x63.ppm";
    }

    // At 100 % the window shows the picture file pixel for pixel; moved to the
    // screen at 200 % it shows the double-size file pixel for pixel (not the
    // first one enlarged), and back at 100 % the first file again (not the
    // large one reduced).
    void pictureFollowsTheScreensScale_data() { bilder_data(); }
    void pictureFollowsTheScreensScale() {
        QFETCH(QString, bild);
        QFETCH(QString, pfad);
        QWidget* element = form->findChild<QWidget*>(bild);
        QVERIFY(element);
        QCOMPARE(form->devicePixelRatioF(), 1.0);
        QCOMPARE(gezeichnet(element), datei(pfad));

        QVERIFY(aufBildschirm(QStringLiteral("Laptop 200")));
        QCOMPARE(form->devicePixelRatioF(), 2.0);
        QCOMPARE(gezeichnet(element), datei(zweifach(pfad)));

        QVERIFY(aufBildschirm(QStringLiteral("Arbeitsplatz 100")));
        QCOMPARE(form->devicePixelRatioF(), 1.0);
        QCOMPARE(gezeichnet(element), datei(pfad));
    }

    // Drawn into an image of twice the resolution (as for a sharp print), the
    // picture comes from the double-size file although the window is at 100 %;
    // the window itself goes on showing the first file.
    void pictureFollowsTheScaleOfWhatItIsDrawnOn_data() { bilder_data(); }
    void pictureFollowsTheScaleOfWhatItIsDrawnOn() {
        QFETCH(QString, bild);
        QFETCH(QString, pfad);
        QWidget* element = form->findChild<QWidget*>(bild);
        QVERIFY(element);
        QCOMPARE(gezeichnet(element), datei(pfad));

        QImage scharf(element->size() * 2, QImage::Format_RGB32);
        scharf.setDevicePixelRatio(2);
        scharf.fill(Qt::white);
        element->render(&scharf);
        scharf.setDevicePixelRatio(1);
        QCOMPARE(scharf, datei(zweifach(pfad)));

        QCOMPARE(gezeichnet(element), datei(pfad));
    }
};

QTEST_MAIN(TestBildschirmwechsel)
#include "tst_bildschirmwechsel.moc"
