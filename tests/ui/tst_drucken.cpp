// Printing for real, with the program's own printing service.
//
// printWritesWindowToPdf needs a default printer "PDF" that writes PDF files
// into the folder DOSALIX_PDF_AUSGABE names: the cups-pdf printer of the
// tests' own CUPS server (CTest fixture "cups", cups-privat.sh). On Linux the
// CTest entries tst_drucken_cups, and _125, _150 and _200 at scaled displays;
// under Wine the same printer reached through Windows' spooler
// (tst_drucken_wine_*, tests/windows/wine-fenster.sh), with poppler's tools
// run as the Unix programs they are. It fails, not skips, when the printer is
// missing.
// stoppedPrinterIsReported stops that printer for a moment (cupsdisable).
// missingDefaultPrinterIsReported names a default printer the server does not
// know. missingPrintServerIsReported runs with CUPS_SERVER pointing nowhere,
// silentPrintServerNeitherFreezesNorStaysSilent at a listener of its own that
// never answers (CTest entry tst_drucken_ohne_drucker).
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifndef Q_OS_WIN
#include <QTcpServer>
#endif

using dosalix::ui::Form1;
using dosalix::ui::Plattformdienste;

namespace {

// The folder cups-pdf writes to (cups-privat.sh: every user's files in one).
QStringList pdfVerzeichnisse() {
    if (qEnvironmentVariableIsEmpty("DOSALIX_PDF_AUSGABE"))
        return {};
    return {qEnvironmentVariable("DOSALIX_PDF_AUSGABE")};
}

// The program's PDF files (cups-pdf names them after the document and the
// job) in those directories.
QStringList pdfs(const QStringList& verzeichnisse) {
    QStringList gefunden;
    for (const QString& v : verzeichnisse)
        for (const QFileInfo& datei :
             QDir(v).entryInfoList({QStringLiteral("*Dosalix*.pdf")}, QDir::Files))
            gefunden << datei.absoluteFilePath();
    return gefunden;
}

// The program's PDF files that were not there before.
QStringList neuePdfs(const QStringList& verzeichnisse, const QStringList& vorher) {
    QStringList neu = pdfs(verzeichnisse);
    neu.removeIf([&](const QString& pdf) { return vorher.contains(pdf); });
    return neu;
}

// One of poppler's tools (poppler-utils). Wine starts Unix programs by their
// Unix path.
QString poppler(const QString& werkzeug) {
#ifdef Q_OS_WIN
    return QStringLiteral("Z:/usr/bin/") + werkzeug;
#else
    return QStandardPaths::findExecutable(werkzeug);
#endif
}

// A path as poppler's tools see it: under Wine they are Unix programs, and
// Wine's drive Z: is the Unix root.
QString fuerPoppler(const QString& pfad) {
#ifdef Q_OS_WIN
    QString unix = QDir::fromNativeSeparators(pfad);
    if (unix.startsWith(QLatin1String("Z:"), Qt::CaseInsensitive))
        unix.remove(0, 2);
    return unix;
#else
    return pfad;
#endif
}

// Runs a poppler tool; its standard output, or null when it failed.
#ifdef Q_OS_WIN
// Under Wine a Windows program cannot wait for a Unix program it starts: the
// end never reaches it. tests/windows/wine-fenster.sh runs the tools for the
// test instead. A request is a file in the folder DOSALIX_POPPLER_AUFTRAEGE
// names: the tool and its arguments, one to a line; the answer is the tool's
// standard output (.ausgabe) and, once that is complete, its exit code
// (.fertig).
QByteArray popplerAusgabe(const QString& werkzeug, const QStringList& argumente) {
    const QString ordner = qEnvironmentVariable("DOSALIX_POPPLER_AUFTRAEGE");
    if (ordner.isEmpty())
        return {};
    static int nummer = 0;
    const QString stamm = ordner + QStringLiteral("/%1").arg(++nummer);
    {
        QFile auftrag(stamm + QStringLiteral(".neu"));
        if (!auftrag.open(QIODevice::WriteOnly))
            return {};
        auftrag.write((QStringList{werkzeug} + argumente).join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    // Whole or not at all: the runner picks up only the renamed file.
    if (!QFile::rename(stamm + QStringLiteral(".neu"), stamm + QStringLiteral(".auftrag")))
        return {};
    QFile fertig(stamm + QStringLiteral(".fertig"));
    QDeadlineTimer frist(30000);
    while (!fertig.exists() && !frist.hasExpired())
        QTest::qWait(50);
    if (!fertig.open(QIODevice::ReadOnly) || fertig.readAll().trimmed() != "0")
        return {};
    QFile ausgabe(stamm + QStringLiteral(".ausgabe"));
    if (!ausgabe.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhalt = ausgabe.readAll();
    return inhalt.isNull() ? QByteArray("") : inhalt;
}
#else
QByteArray popplerAusgabe(const QString& werkzeug, const QStringList& argumente) {
    QProcess p;
    p.start(poppler(werkzeug), argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QByteArray ausgabe = p.readAllStandardOutput();
    return ausgabe.isNull() ? QByteArray("") : ausgabe;
}
#endif

// The first page of a PDF as an image at the given dots per inch; null while
// the file is incomplete.
QImage ersteSeite(const QString& pdf, const QString& ziel, int dpi) {
    if (popplerAusgabe(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                        QStringLiteral("-png"), QStringLiteral("-singlefile"), fuerPoppler(pdf),
                        fuerPoppler(ziel)})
            .isNull())
        return {};
    return QImage(ziel + QStringLiteral(".png"));
}

// A picture placed on a PDF page: its pixels and its resolution on paper.
struct PdfBild {
    QSize pixel;
    QSizeF ppi;
    QImage inhalt;
};

// The pictures on the first page of a PDF (pdfimages -list, then the pictures
// themselves as PNG files).
QList<PdfBild> bilderDerErstenSeite(const QString& pdf, const QString& ziel) {
    QList<PdfBild> bilder;
    const QByteArray liste =
        popplerAusgabe(QStringLiteral("pdfimages"),
                       {QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("1"),
                        QStringLiteral("-l"), QStringLiteral("1"), fuerPoppler(pdf)});
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    for (const QByteArray& zeile : liste.split('\n')) {
        const QList<QByteArray> spalten = zeile.simplified().split(' ');
        if (spalten.size() > 13 && spalten.at(2) == "image")
            bilder.append({QSize(spalten.at(3).toInt(), spalten.at(4).toInt()),
                           QSizeF(spalten.at(12).toDouble(), spalten.at(13).toDouble()),
                           {}});
    }
    if (popplerAusgabe(QStringLiteral("pdfimages"),
                       {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                        QStringLiteral("-l"), QStringLiteral("1"), fuerPoppler(pdf),
                        fuerPoppler(ziel)})
            .isNull())
        return {};
    for (int i = 0; i < bilder.size(); ++i)
        bilder[i].inhalt = QImage(ziel + QStringLiteral("-%1.png").arg(i, 3, 10, QLatin1Char('0')))
                               .convertToFormat(QImage::Format_RGB32);
    return bilder;
}

// How two images of the same size are compared, cell by cell.
enum class Vergleich {
    // The mean difference of the cell's pixels: compression blurs single
    // pixels of a print, a part of the window missing or misplaced shows in
    // whole cells.
    Pixel,
    // The difference of the cell's mean colours: a page drawn anew blurs
    // every edge by a fraction of a pixel, which leaves a cell's mean as it
    // was; a part missing, misplaced or upside down does not.
    Mittel,
};

// The largest difference of two images of the same size over the cells of a
// 16 x 16 grid.
double groessteZellabweichung(const QImage& a, const QImage& b, Vergleich art = Vergleich::Pixel) {
    constexpr int Raster = 16;
    double groesste = 0;
    for (int zy = 0; zy < Raster; ++zy)
        for (int zx = 0; zx < Raster; ++zx) {
            const QRect zelle(
                QPoint(a.width() * zx / Raster, a.height() * zy / Raster),
                QPoint(a.width() * (zx + 1) / Raster - 1, a.height() * (zy + 1) / Raster - 1));
            qint64 summe = 0;
            qint64 summeA[3] = {}, summeB[3] = {};
            for (int y = zelle.top(); y <= zelle.bottom(); ++y)
                for (int x = zelle.left(); x <= zelle.right(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                             std::abs(qBlue(p) - qBlue(q));
                    summeA[0] += qRed(p), summeA[1] += qGreen(p), summeA[2] += qBlue(p);
                    summeB[0] += qRed(q), summeB[1] += qGreen(q), summeB[2] += qBlue(q);
                }
            if (art == Vergleich::Mittel)
                summe = std::abs(summeA[0] - summeB[0]) + std::abs(summeA[1] - summeB[1]) +
                        std::abs(summeA[2] - summeB[2]);
            const qint64 anzahl = qint64(zelle.width()) * zelle.height() * 3;
            if (anzahl > 0)
                groesste = std::max(groesste, double(summe) / anzahl);
        }
    return groesste;
}

bool weiss(QRgb p) {
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
}

// The smallest rectangle around everything not white in an image.
QRect nichtWeiss(const QImage& bild) {
    QRect rahmen;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (!weiss(bild.pixel(x, y)))
                rahmen |= QRect(x, y, 1, 1);
    return rahmen;
}

const QString KeinStandarddrucker =
    QStringLiteral("Es ist kein Standarddrucker eingerichtet. Bitte richten Sie einen Drucker "
                   "ein und versuchen Sie es erneut.");
const QString KeinDruckdienst =
    QStringLiteral("Der Druckdienst ist nicht erreichbar. Bitte prüfen Sie, ob der Druckdienst "
                   "(CUPS) läuft, und versuchen Sie es erneut.");
const QString KeineAntwort =
    QStringLiteral("Der Druckdienst antwortet nicht. Bitte versuchen Sie es später erneut oder "
                   "prüfen Sie den Druckserver.");
const QString DruckLaeuft =
    QStringLiteral("Der Ausdruck läuft noch. Bitte warten Sie, bis er beendet ist, und versuchen "
                   "Sie es dann erneut.");

// Records the longest time the GUI thread's event loop did not come round:
// a timer asks every 10 ms, and the gaps between its ticks are the stalls.
class Stillstandsmesser {
public:
    Stillstandsmesser() {
        uhr_.start();
        takt_.setInterval(10);
        QObject::connect(&takt_, &QTimer::timeout, &takt_,
                         [this] { laengster_ = std::max(laengster_, uhr_.restart()); });
        takt_.start();
    }
    qint64 laengster() const { return std::max(laengster_, uhr_.elapsed()); }

private:
    QTimer takt_;
    QElapsedTimer uhr_;
    qint64 laengster_ = 0;
};

} // namespace

class TestDrucken : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    QPushButton* drucken() const { return element<QPushButton>(form.get(), "Command7"); }
    QLineEdit* behaelter() const { return element<QLineEdit>(form.get(), "tfBehälter"); }

private slots:
    void init() {
        // The production services, as the program uses them.
        QVERIFY(oeffneHauptfenster(form, Plattformdienste::standard(), DeutschesFormat));
        QTest::keyClicks(behaelter(), QStringLiteral("120"));
    }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void printWritesWindowToPdf() {
        const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
        QVERIFY2(!drucker.isNull(),
                 "Kein Standarddrucker: der eigene CUPS-Server der Tests fehlt (cups-privat.sh)");
        // Only the PDF printer: a real default printer would print on paper.
        QVERIFY2(
            drucker.printerName() == QLatin1String("PDF"),
            qPrintable(QStringLiteral("Standarddrucker ist \u201E%1\u201C statt \u201EPDF\u201C; "
                                      "der eigene CUPS-Server der Tests fehlt (cups-privat.sh)")
                           .arg(drucker.printerName())));
        QVERIFY2(QFileInfo::exists(poppler(QStringLiteral("pdftoppm"))),
                 "pdftoppm fehlt (poppler-utils)");
        const QStringList verzeichnisse = pdfVerzeichnisse();
        QVERIFY2(!verzeichnisse.isEmpty(), "DOSALIX_PDF_AUSGABE: Ordner der PDF-Dateien fehlt");
        const QStringList vorher = pdfs(verzeichnisse);
        Meldungsbeantworter boxen; // none expected
        const QSize fenstergroesse = form->size();
        // What the screen shows: the window at the display's scale.
        const QImage bildschirm = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double skala = bildschirm.devicePixelRatio();
        qInfo("Fenster %dx%d, Skala %g, Bild %dx%d", fenstergroesse.width(),
              fenstergroesse.height(), skala, bildschirm.width(), bildschirm.height());

        QTest::mouseClick(drucken(), Qt::LeftButton);

        QCOMPARE(boxen.gesehen().size(), 0);
        QCOMPARE(form->size(), fenstergroesse);
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));

        // cups-pdf writes the file a few seconds later.
        QTRY_VERIFY2_WITH_TIMEOUT(!neuePdfs(verzeichnisse, vorher).isEmpty(),
                                  qPrintable(QStringLiteral("kein neues PDF in ") +
                                             verzeichnisse.join(QLatin1String(", "))),
                                  60000);
        QCOMPARE(boxen.gesehen().size(), 0);
        const QString pdf = neuePdfs(verzeichnisse, vorher).first();
#ifdef Q_OS_WIN
        // Under the Unix root, where poppler's tools find it.
        QTemporaryDir arbeit(QFileInfo(pdf).absolutePath() + QStringLiteral("/pruefung-XXXXXX"));
#else
        QTemporaryDir arbeit;
#endif
        QVERIFY(arbeit.isValid());
        // The page at the resolution of the window's picture on it (96 times
        // the display's scale to the inch), so that one pixel of the page is
        // one of the screen's.
        const int dpi = qRound(96 * skala);
        QImage seite;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(seite = ersteSeite(pdf, arbeit.filePath(QStringLiteral("seite")), dpi)).isNull(),
            20000);

        // A portrait page (A4 or Letter: 8.27 or 8.5 inches wide).
        QVERIFY2(seite.width() > 7.6 * dpi && seite.width() < 9 * dpi,
                 qPrintable(QString::number(seite.width())));
        const double hochformat = double(seite.height()) / seite.width();
        QVERIFY2(hochformat > 1.25 && hochformat < 1.45, qPrintable(QString::number(hochformat)));

        // One picture on the page: every pixel of the screen's image, at the
        // size the window has on the screen at 100 % (96 pixels to the inch),
        // so at 96 times the display's scale to the inch. Wine 10's PostScript
        // driver stores it bottom up and turns it over on the page, so the
        // picture may hold the screen's rows in either order; how it stands
        // on paper is checked on the page below.
        const QList<PdfBild> bilder =
            bilderDerErstenSeite(pdf, arbeit.filePath(QStringLiteral("b")));
        QCOMPARE(bilder.size(), 1);
        const PdfBild& bild = bilder.first();
        qInfo("Bild im PDF %dx%d, %gx%g ppi", bild.pixel.width(), bild.pixel.height(),
              bild.ppi.width(), bild.ppi.height());
        QCOMPARE(bild.pixel, bildschirm.size());
        QVERIFY2(std::abs(bild.ppi.width() - 96 * skala) <= 1 &&
                     std::abs(bild.ppi.height() - 96 * skala) <= 1,
                 qPrintable(QStringLiteral("%1x%2 ppi statt %3")
                                .arg(bild.ppi.width())
                                .arg(bild.ppi.height())
                                .arg(96 * skala)));
        QCOMPARE(bild.inhalt.size(), bildschirm.size());
        const double bildabweichung =
            std::min(groessteZellabweichung(bild.inhalt, bildschirm),
                     groessteZellabweichung(bild.inhalt, bildschirm.mirrored(false, true)));
        QVERIFY2(bildabweichung < 12, qPrintable(QString::number(bildabweichung)));

        // On the page: everything not white lies in one block in the upper
        // left, the window's size on paper (96 of its pixels to the inch at
        // 100 %), and that block looks mostly white itself.
        const QRect block = nichtWeiss(seite);
        QVERIFY2(!block.isEmpty(), "die Seite ist leer");
        const QSizeF erwartet = QSizeF(fenstergroesse) * dpi / 96.0;
        QVERIFY2(
            block.height() > 0.95 * erwartet.height() && block.height() < 1.05 * erwartet.height(),
            qPrintable(
                QStringLiteral("Höhe %1 statt %2").arg(block.height()).arg(erwartet.height())));
        QVERIFY2(
            block.width() > 0.6 * erwartet.width() && block.width() < 1.05 * erwartet.width(),
            qPrintable(
                QStringLiteral("Breite %1 statt %2").arg(block.width()).arg(erwartet.width())));
        QVERIFY(block.right() < seite.width() / 2);
        QVERIFY(block.bottom() < seite.height() * 3 / 4);
        qint64 weissImBlock = 0;
        for (int y = block.top(); y <= block.bottom(); ++y)
            for (int x = block.left(); x <= block.right(); ++x)
                weissImBlock += weiss(seite.pixel(x, y));
        QVERIFY(weissImBlock > block.width() * block.height() / 2);
        qint64 weisseSeite = 0;
        for (int y = 0; y < seite.height(); ++y)
            for (int x = 0; x < seite.width(); ++x)
                weisseSeite += weiss(seite.pixel(x, y));
        QVERIFY(weisseSeite > qint64(seite.width()) * seite.height() * 8 / 10);

        // And the block is the window as the screen shows it, the right way
        // up: the same outline of what is not white, and cell by cell the
        // same picture.
        const QRect aufDemSchirm = nichtWeiss(bildschirm);
        QVERIFY2(std::abs(block.width() - aufDemSchirm.width()) <= 2 &&
                     std::abs(block.height() - aufDemSchirm.height()) <= 2,
                 qPrintable(QStringLiteral("gedruckt %1x%2, auf dem Bildschirm %3x%4")
                                .arg(block.width())
                                .arg(block.height())
                                .arg(aufDemSchirm.width())
                                .arg(aufDemSchirm.height())));
        const QImage gedruckt = seite.copy(QRect(block.topLeft(), aufDemSchirm.size()))
                                    .convertToFormat(QImage::Format_RGB32);
        const double seitenabweichung =
            groessteZellabweichung(gedruckt, bildschirm.copy(aufDemSchirm), Vergleich::Mittel);
        qInfo("Abweichung vom Bildschirm: Bild %g, Seite %g", bildabweichung, seitenabweichung);
        QVERIFY2(seitenabweichung < 12, qPrintable(QString::number(seitenabweichung)));
        QFile::remove(pdf);
    }

    void stoppedPrinterIsReported() {
        const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
        QVERIFY2(drucker.printerName() == QLatin1String("PDF"),
                 "der eigene CUPS-Server der Tests fehlt (cups-privat.sh)");
        QCOMPARE(QProcess::execute(QStringLiteral("cupsdisable"), {QStringLiteral("PDF")}), 0);
        const auto wieder = qScopeGuard(
            [] { QProcess::execute(QStringLiteral("cupsenable"), {QStringLiteral("PDF")}); });
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);

        QTest::mouseClick(drucken(), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(boxen.gesehen().size(), 1, 30000);
        QCOMPARE(boxen.gesehen().first().text,
                 QStringLiteral("Der Drucker \u201EPDF\u201C ist angehalten und nimmt keinen "
                                "Druckauftrag an. Bitte geben Sie den Drucker frei und versuchen "
                                "Sie es erneut."));
        QCOMPARE(boxen.gesehen().first().titel, QStringLiteral("Dosalix"));
        QVERIFY(form->isVisible());
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
    }

    void refusingPrinterIsReported() {
        QVERIFY2(QPrinterInfo::defaultPrinter().printerName() == QLatin1String("PDF"),
                 "der eigene CUPS-Server der Tests fehlt (cups-privat.sh)");
        QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {QStringLiteral("PDF")}), 0);
        const auto wieder = qScopeGuard(
            [] { QProcess::execute(QStringLiteral("cupsaccept"), {QStringLiteral("PDF")}); });
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);

        QTest::mouseClick(drucken(), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(boxen.gesehen().size(), 1, 30000);
        QCOMPARE(boxen.gesehen().first().text,
                 QStringLiteral("Der Drucker \u201EPDF\u201C hat den Druckauftrag abgelehnt. Bitte "
                                "prüfen Sie den Drucker und versuchen Sie es erneut."));
        QVERIFY(form->isVisible());
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
    }

    // A default printer the server does not know (LPDEST names the user's
    // default): the same as none at all.
    void missingDefaultPrinterIsReported() {
        qputenv("LPDEST", "KeinSolcherDrucker");
        const auto wieder = qScopeGuard([] { qunsetenv("LPDEST"); });
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);

        QTest::mouseClick(drucken(), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(boxen.gesehen().size(), 1, 30000);
        QCOMPARE(boxen.gesehen().first().text, KeinStandarddrucker);
        QVERIFY(form->isVisible());
    }

    // No print server at all (CUPS_SERVER points at a socket that does not
    // exist; CTest entry tst_drucken_ohne_drucker).
    void missingPrintServerIsReported() {
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(),
                 "Ein Drucker ist erreichbar; diese Prüfung läuft mit CUPS_SERVER auf ein "
                 "nicht vorhandenes Ziel (CTest: tst_drucken_ohne_drucker)");
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);
        const QSize fenstergroesse = form->size();

        QTest::mouseClick(drucken(), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(boxen.gesehen().size(), 1, 30000);
        const GeseheneMeldung& m = boxen.gesehen().first();
        QCOMPARE(m.text, KeinDruckdienst);
        QCOMPARE(m.titel, QStringLiteral("Dosalix"));
        QCOMPARE(m.icon, QMessageBox::NoIcon);
        QCOMPARE(m.knoepfe, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        // Nothing else changed; the program goes on.
        QVERIFY(form->isVisible());
        QCOMPARE(form->size(), fenstergroesse);
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
        QCOMPARE(form->rechenwerte().Berechnet, 0.0f);
    }

#ifndef Q_OS_WIN
    // A print server that accepts the connection and never answers: the
    // window keeps running its event loop, keys typed meanwhile arrive, a
    // second click is told that the print is still under way, and within
    // seconds the user learns that the print service does not answer. A wait
    // for the server on the GUI thread would stall it for the whole time the
    // server is given (5 s); no stall may come near that. The bound is half
    // of it, not a few frames: on a busy machine (two cores, a build beside
    // the tests, AddressSanitizer) the scheduler alone has kept the thread
    // from running for more than 250 ms.
    void silentPrintServerNeitherFreezesNorStaysSilent() {
        QTcpServer stumm;
        QVERIFY(stumm.listen(QHostAddress::LocalHost));
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(stumm.serverPort()));
        const auto wieder =
            qScopeGuard([alt = qgetenv("CUPS_SERVER")] { qputenv("CUPS_SERVER", alt); });
        Stillstandsmesser messer;
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);
        boxen.erwarte(QMessageBox::Ok);
        QElapsedTimer uhr;
        uhr.start();

        QTest::mouseClick(drucken(), Qt::LeftButton);
        QTest::keyClicks(behaelter(), QStringLiteral("5"));
        QCOMPARE(behaelter()->text(), QStringLiteral("1205"));
        QTest::mouseClick(drucken(), Qt::LeftButton);
        QTRY_COMPARE(boxen.gesehen().size(), 1);
        QCOMPARE(boxen.gesehen().at(0).text, DruckLaeuft);

        QTRY_COMPARE_WITH_TIMEOUT(boxen.gesehen().size(), 2, 30000);
        QCOMPARE(boxen.gesehen().at(1).text, KeineAntwort);
        qInfo("Meldung nach %lld ms, längster Stillstand %lld ms", uhr.elapsed(),
              messer.laengster());
        QVERIFY2(messer.laengster() < 2500, qPrintable(QString::number(messer.laengster())));
        QVERIFY(stumm.hasPendingConnections()); // it was asked, and stayed silent
        QCOMPARE(behaelter()->text(), QStringLiteral("1205"));
    }
#endif
};

QTEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
