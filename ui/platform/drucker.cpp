#include "drucker.h"

#include "produkt.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#ifdef DOSALIX_MIT_CUPS
#include <QLibrary>

#include <cups/cups.h>

#include <cstring>
#endif

#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winspool.h>

#include <string>
#include <vector>
#endif

namespace dosalix::ui {

namespace {

const QString KeinDrucker =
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

QString nichtErreichbar(const QString& drucker) {
    return QStringLiteral("Der Drucker \u201E%1\u201C kann nicht angesprochen werden. Bitte "
                          "prüfen Sie, ob er eingeschaltet und richtig eingerichtet ist.")
        .arg(drucker);
}

QString angehalten(const QString& drucker) {
    return QStringLiteral("Der Drucker \u201E%1\u201C ist angehalten und nimmt keinen Druckauftrag "
                          "an. Bitte geben Sie den Drucker frei und versuchen Sie es erneut.")
        .arg(drucker);
}

QString abgelehnt(const QString& drucker) {
    return QStringLiteral("Der Drucker \u201E%1\u201C hat den Druckauftrag abgelehnt. Bitte "
                          "prüfen Sie den Drucker und versuchen Sie es erneut.")
        .arg(drucker);
}

#ifdef DOSALIX_MIT_CUPS
// The CUPS client library is opened on the first print: linked directly, it
// and the libraries it needs would be loaded at every start of the program.
//
// The functions printing calls, each listed once: the field it is called
// through and its name in the library. The list declares the fields, resolves
// them and checks them, so no function can be left unresolved and called.
#define DOSALIX_CUPS_AUFRUFE(X)                                                                    \
    X(server, cupsServer)                                                                          \
    X(port, ippPort)                                                                               \
    X(verschluesselung, cupsEncryption)                                                            \
    X(verbinde, httpConnect2)                                                                      \
    X(setzeFrist, httpSetTimeout)                                                                  \
    X(schliesse, httpClose)                                                                        \
    X(getNamedDest, cupsGetNamedDest)                                                              \
    X(getOption, cupsGetOption)                                                                    \
    X(freeDests, cupsFreeDests)                                                                    \
    X(neueAnfrage, ippNewRequest)                                                                  \
    X(frage, cupsDoRequest)                                                                        \
    X(loesche, ippDelete)

struct CupsAufrufe {
#define DOSALIX_CUPS_FELD(feld, funktion) decltype(&funktion) feld = nullptr;
    DOSALIX_CUPS_AUFRUFE(DOSALIX_CUPS_FELD)
#undef DOSALIX_CUPS_FELD
    // Every function was found: only then is any of them called.
    bool vollstaendig = false;
};

const CupsAufrufe& cups() {
    static const CupsAufrufe aufrufe = [] {
        CupsAufrufe a;
        QLibrary bibliothek(QStringLiteral("cups"), 2);
        if (!bibliothek.load())
            return a;
        bool alle = true;
#define DOSALIX_CUPS_HOLE(feld, funktion)                                                          \
    a.feld = reinterpret_cast<decltype(a.feld)>(bibliothek.resolve(#funktion));                    \
    alle = alle && a.feld;
        DOSALIX_CUPS_AUFRUFE(DOSALIX_CUPS_HOLE)
#undef DOSALIX_CUPS_HOLE
        a.vollstaendig = alle;
        return a;
    }();
    return aufrufe;
}

// Milliseconds the print server has to accept the connection and to answer.
constexpr int CupsFristMs = 5000;

// Asks the print server, with bounded waits, for the default printer and
// whether it takes jobs. A message when printing cannot go on; nothing when
// it can, or when there is no CUPS to ask (printing itself will tell).
std::optional<QString> frageCups() {
    const CupsAufrufe& c = cups();
    if (!c.vollstaendig)
        return std::nullopt;
    http_t* verbindung = c.verbinde(c.server(), c.port(), nullptr, AF_UNSPEC, c.verschluesselung(),
                                    1, CupsFristMs, nullptr);
    if (!verbindung)
        return KeinDruckdienst;
    // Without a callback a wait that runs out ends the request with an error.
    c.setzeFrist(verbindung, CupsFristMs / 1000.0, nullptr, nullptr);
    // First a question any server answers, with or without a default printer.
    if (ipp_t* antwort = c.frage(verbindung, c.neueAnfrage(IPP_OP_CUPS_GET_DEFAULT), "/")) {
        c.loesche(antwort);
    } else {
        c.schliesse(verbindung);
        return KeineAntwort;
    }
    cups_dest_t* ziel = c.getNamedDest(verbindung, nullptr, nullptr);
    std::optional<QString> fehler;
    if (!ziel) {
        fehler = KeinDrucker;
    } else {
        const QString name = QString::fromLocal8Bit(ziel->name);
        const char* zustand = c.getOption("printer-state", ziel->num_options, ziel->options);
        const char* nimmtAn =
            c.getOption("printer-is-accepting-jobs", ziel->num_options, ziel->options);
        if (zustand && std::strcmp(zustand, "5") == 0)
            fehler = angehalten(name);
        else if (nimmtAn && std::strcmp(nimmtAn, "false") == 0)
            fehler = abgelehnt(name); // Qt would hand it the job and drop it silently
        c.freeDests(1, ziel);
    }
    c.schliesse(verbindung);
    return fehler;
}
#else
std::optional<QString> frageCups() {
    return std::nullopt;
}
#endif

#ifdef Q_OS_WIN
enum class Spoolerzustand { Bereit, Angehalten, Loeschend };

// What Windows' spooler says of the printer. Qt reports every status but idle
// and printing as an error, a low toner as well; only these states keep a job
// from being printed: a paused printer or one set to "use offline" holds it,
// one being deleted refuses it. Everything else is for printing to tell.
Spoolerzustand spoolerzustand(const QString& drucker) {
    std::wstring name = drucker.toStdWString();
    HANDLE griff = nullptr;
    if (!OpenPrinterW(name.data(), &griff, nullptr))
        return Spoolerzustand::Bereit;
    Spoolerzustand zustand = Spoolerzustand::Bereit;
    DWORD noetig = 0;
    GetPrinterW(griff, 2, nullptr, 0, &noetig);
    std::vector<BYTE> puffer(noetig);
    if (noetig > 0 && GetPrinterW(griff, 2, puffer.data(), noetig, &noetig)) {
        const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(puffer.data());
        if (info->Status & PRINTER_STATUS_PENDING_DELETION)
            zustand = Spoolerzustand::Loeschend;
        else if ((info->Status & PRINTER_STATUS_PAUSED) ||
                 (info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE))
            zustand = Spoolerzustand::Angehalten;
    }
    ClosePrinter(griff);
    return zustand;
}
#endif

// The whole print, on the printing thread: painting onto a QPrinter is
// allowed off the GUI thread, and the image was taken on it.
std::optional<QString> druckeBild(const QImage& bild) {
    if (auto fehler = frageCups())
        return fehler;

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return KeinDrucker;
#ifdef Q_OS_WIN
    switch (spoolerzustand(info.printerName())) {
    case Spoolerzustand::Angehalten:
        return angehalten(info.printerName());
    case Spoolerzustand::Loeschend:
        return abgelehnt(info.printerName());
    case Spoolerzustand::Bereit:
        break;
    }
#else
    // A stopped printer would hold the job without a word.
    if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        return angehalten(info.printerName());
#endif

    QPrinter drucker(info, QPrinter::HighResolution);
    drucker.setDocName(QString::fromUtf8(produkt::Name));
    drucker.setCreator(QString::fromUtf8(produkt::Name));
    drucker.setColorMode(QPrinter::Color);

    QPainter maler;
    if (!maler.begin(&drucker))
        return nichtErreichbar(info.printerName());

    // At the window's own size (96 pixels to the inch), in the top left corner
    // of the printable area; shrunk, aspect kept, if the page is too small.
    const QSizeF logisch = bild.deviceIndependentSize();
    const double faktor = drucker.resolution() / 96.0;
    QSizeF ziel = logisch * faktor;
    const QRect seite = maler.viewport();
    if (ziel.width() > seite.width() || ziel.height() > seite.height())
        ziel = ziel.scaled(QSizeF(seite.size()), Qt::KeepAspectRatio);
    // Every pixel of the screen's image goes onto the page, at ratio 1: for
    // an image of a higher ratio (a display scaled to 125 % or more) Windows'
    // print engine copies it at its logical size into a buffer of its pixel
    // size, and the window filled only the upper left of its print. The size
    // on paper comes from the logical size above.
    QImage pixel = bild;
    pixel.setDevicePixelRatio(1.0);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(QRectF(QPointF(0, 0), ziel), pixel, QRectF(pixel.rect()));

    // Ending the painter ends the document; the job goes to the printer now.
    if (!maler.end() || drucker.printerState() == QPrinter::Error ||
        drucker.printerState() == QPrinter::Aborted)
        return abgelehnt(info.printerName());
    return std::nullopt;
}

// One print: its outcome is told once, by the thread or by the deadline,
// whichever comes first.
struct Druckergebnis {
    Fensterdrucker::Fertig fertig;
    std::optional<QString> fehler;
    bool gemeldet = false;
    void melde(std::optional<QString> f) {
        if (gemeldet)
            return;
        gemeldet = true;
        fertig(std::move(f));
    }
};

} // namespace

QtDrucker::QtDrucker(std::chrono::milliseconds frist) : frist_(frist) {}

QtDrucker::~QtDrucker() {
    // A print under way ends on its own within the print server's waits;
    // the program does not end under its feet.
    if (auftrag_)
        auftrag_->wait(QDeadlineTimer(frist_));
}

void QtDrucker::drucke(QWidget& fenster, Fertig fertig) {
    if (auftrag_) {
        fertig(DruckLaeuft);
        return;
    }
    // The window as the screen shows it at this moment, client area only.
    const QImage bild = fenster.grab().toImage();

    auto ergebnis = std::make_shared<Druckergebnis>();
    ergebnis->fertig = std::move(fertig);
    QThread* faden = QThread::create([bild, ergebnis] { ergebnis->fehler = druckeBild(bild); });
    auftrag_ = faden;
    QObject::connect(faden, &QThread::finished, &kontext_, [this, faden, ergebnis] {
        if (auftrag_ == faden)
            auftrag_ = nullptr;
        faden->deleteLater();
        // Told from the event loop: the message box must not run inside the
        // signal of a thread object that is about to go.
        QMetaObject::invokeMethod(
            &kontext_, [ergebnis] { ergebnis->melde(ergebnis->fehler); }, Qt::QueuedConnection);
    });
    // Should the printing system hang beyond its own waits, the user hears
    // of it all the same; the thread ends when the system lets it.
    QTimer::singleShot(frist_, &kontext_, [ergebnis] { ergebnis->melde(KeineAntwort); });
    faden->start();
}

} // namespace dosalix::ui
