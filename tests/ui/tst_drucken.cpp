// Printing for real, with the program's own printing service.
//
// printWritesWindowToPdf needs a CUPS server whose default printer is the
// cups-pdf printer "PDF": scripts/start-cups.sh sets that up (CTest entry
// tst_drucken_cups). It fails, not skips, when the printer is missing.
// stoppedPrinterIsReported stops that printer for a moment (cupsdisable).
// missingDefaultPrinterIsReported names a default printer the server does not
// know. missingPrintServerIsReported runs with CUPS_SERVER pointing nowhere,
// silentPrintServerNeitherFreezesNorStaysSilent at a listener of its own that
// never answers (CTest entry tst_drucken_ohne_drucker).
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QDateTime>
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
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

using dosalix::ui::Form1;
using dosalix::ui::Plattformdienste;

namespace {

// The directories cups-pdf may write to for this user: the "Out" setting of
// its configuration with ${HOME} and ${USER} filled in (Debian: ~/PDF), the
// spool directory for users it does not know, and DOSALIX_PDF_AUSGABE.
QStringList pdfVerzeichnisse() {
    QStringList heime{QDir::homePath()};
    QString benutzer = qEnvironmentVariable("USER");
    if (const passwd* pw = getpwuid(getuid())) {
        heime << QString::fromLocal8Bit(pw->pw_dir);
        benutzer = QString::fromLocal8Bit(pw->pw_name);
    }
    QStringList muster{QStringLiteral("${HOME}/PDF")};
    QFile konfiguration(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (konfiguration.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression out(QStringLiteral("^\\s*Out\\s+(\\S+)"));
        while (!konfiguration.atEnd()) {
            const auto treffer = out.match(QString::fromLocal8Bit(konfiguration.readLine()));
            if (treffer.hasMatch())
                muster << treffer.captured(1);
        }
    }
    QStringList verzeichnisse;
    if (!qEnvironmentVariableIsEmpty("DOSALIX_PDF_AUSGABE"))
        verzeichnisse << qEnvironmentVariable("DOSALIX_PDF_AUSGABE");
    for (const QString& m : muster)
        for (const QString& heim : heime)
            verzeichnisse << QString(m)
                                 .replace(QLatin1String("${HOME}"), heim)
                                 .replace(QLatin1String("${USER}"), benutzer);
    verzeichnisse << QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")
                  << QStringLiteral("/var/spool/cups-pdf/") + benutzer;
    verzeichnisse.removeDuplicates();
    return verzeichnisse;
}

// PDF files of the program (cups-pdf names them after the document) written
// since `seit`.
QStringList neuePdfs(const QStringList& verzeichnisse, const QDateTime& seit) {
    QStringList gefunden;
    for (const QString& v : verzeichnisse)
        for (const QFileInfo& datei :
             QDir(v).entryInfoList({QStringLiteral("*Dosalix*.pdf")}, QDir::Files))
            if (datei.lastModified() >= seit)
                gefunden << datei.absoluteFilePath();
    return gefunden;
}

// The first page of a PDF as an image at 50 dots per inch; null while the
// file is incomplete.
QImage ersteSeite(const QString& pdf, const QString& ziel) {
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                    QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, ziel});
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitStatus() != QProcess::NormalExit ||
        pdftoppm.exitCode() != 0)
        return {};
    return QImage(ziel + QStringLiteral(".png"));
}

bool weiss(QRgb p) {
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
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
        QVERIFY2(!drucker.isNull(), "Kein Standarddrucker: zuerst scripts/start-cups.sh ausführen");
        // Only the PDF printer: a real default printer would print on paper.
        QVERIFY2(
            drucker.printerName() == QLatin1String("PDF"),
            qPrintable(QStringLiteral("Standarddrucker ist \u201E%1\u201C statt \u201EPDF\u201C; "
                                      "zuerst scripts/start-cups.sh ausführen")
                           .arg(drucker.printerName())));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm fehlt (poppler-utils)");
        const QStringList verzeichnisse = pdfVerzeichnisse();
        // File times have whole seconds on some file systems.
        const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
        Meldungsbeantworter boxen; // none expected
        const QSize fenstergroesse = form->size();

        QTest::mouseClick(drucken(), Qt::LeftButton);

        QCOMPARE(boxen.gesehen().size(), 0);
        QCOMPARE(form->size(), fenstergroesse);
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));

        // cups-pdf writes the file a few seconds later.
        QTRY_VERIFY2_WITH_TIMEOUT(!neuePdfs(verzeichnisse, start).isEmpty(),
                                  qPrintable(QStringLiteral("kein neues PDF in ") +
                                             verzeichnisse.join(QLatin1String(", "))),
                                  30000);
        const QString pdf = neuePdfs(verzeichnisse, start).first();
        QTemporaryDir arbeit;
        QVERIFY(arbeit.isValid());
        const QString ziel = arbeit.filePath(QStringLiteral("seite"));
        QImage seite;
        QTRY_VERIFY_WITH_TIMEOUT(!(seite = ersteSeite(pdf, ziel)).isNull(), 20000);

        // A portrait page (A4 or Letter) at 50 dots per inch.
        QVERIFY2(seite.width() > 380 && seite.width() < 450,
                 qPrintable(QString::number(seite.width())));
        const double hochformat = double(seite.height()) / seite.width();
        QVERIFY2(hochformat > 1.25 && hochformat < 1.45, qPrintable(QString::number(hochformat)));

        // The window's image: everything not white on the page lies in one
        // block in the upper left, the size the window has on the screen
        // (96 pixels to the inch), and that block looks mostly white itself.
        QRect block;
        qint64 weisseSeite = 0;
        for (int y = 0; y < seite.height(); ++y)
            for (int x = 0; x < seite.width(); ++x) {
                if (weiss(seite.pixel(x, y)))
                    ++weisseSeite;
                else
                    block |= QRect(x, y, 1, 1);
            }
        QVERIFY2(!block.isEmpty(), "die Seite ist leer");
        const QSizeF erwartet = QSizeF(fenstergroesse) * 50.0 / 96.0;
        QVERIFY2(
            block.height() > 0.9 * erwartet.height() && block.height() < 1.05 * erwartet.height(),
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
        QVERIFY(weisseSeite > qint64(seite.width()) * seite.height() * 8 / 10);
        QFile::remove(pdf);
    }

    void stoppedPrinterIsReported() {
        const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
        QVERIFY2(drucker.printerName() == QLatin1String("PDF"),
                 "zuerst scripts/start-cups.sh ausführen");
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
                 "zuerst scripts/start-cups.sh ausführen");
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

    // A print server that accepts the connection and never answers: the
    // window keeps running its event loop (no stall of the GUI thread longer
    // than 250 ms), keys typed meanwhile arrive, a second click is told that
    // the print is still under way, and within seconds the user learns that
    // the print service does not answer.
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
        QVERIFY2(messer.laengster() < 250, qPrintable(QString::number(messer.laengster())));
        QVERIFY(stumm.hasPendingConnections()); // it was asked, and stayed silent
        QCOMPARE(behaelter()->text(), QStringLiteral("1205"));
    }
};

QTEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
