#include "drucker.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#ifdef DOSALIX_MIT_CUPS
#include <QLibrary>

#include <cups/cups.h>

#include <cstring>
#endif

namespace dosalix::ui {

namespace {

const QString KeinDrucker =
    QStringLiteral("Es ist kein Standarddrucker eingerichtet. Bitte richten Sie einen Drucker "
                   "ein und versuchen Sie es erneut.");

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
struct CupsAufrufe {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
};

const CupsAufrufe& cups() {
    static const CupsAufrufe aufrufe = [] {
        CupsAufrufe a;
        QLibrary bibliothek(QStringLiteral("cups"), 2);
        if (bibliothek.load()) {
            a.getNamedDest =
                reinterpret_cast<decltype(a.getNamedDest)>(bibliothek.resolve("cupsGetNamedDest"));
            a.getOption =
                reinterpret_cast<decltype(a.getOption)>(bibliothek.resolve("cupsGetOption"));
            a.freeDests =
                reinterpret_cast<decltype(a.freeDests)>(bibliothek.resolve("cupsFreeDests"));
        }
        return a;
    }();
    return aufrufe;
}
#endif

// Whether the printer takes new jobs. A printer that refuses them would get
// the job from Qt and drop it without telling anyone.
bool nimmtAuftraegeAn(const QString& drucker) {
#ifdef DOSALIX_MIT_CUPS
    const CupsAufrufe& c = cups();
    if (!c.getNamedDest || !c.getOption || !c.freeDests)
        return true; // no CUPS here: printing itself will tell
    cups_dest_t* ziel =
        c.getNamedDest(CUPS_HTTP_DEFAULT, drucker.toLocal8Bit().constData(), nullptr);
    if (!ziel)
        return true; // unknown to CUPS: printing itself will tell
    const char* wert = c.getOption("printer-is-accepting-jobs", ziel->num_options, ziel->options);
    const bool nimmtAn = !wert || std::strcmp(wert, "false") != 0;
    c.freeDests(1, ziel);
    return nimmtAn;
#else
    Q_UNUSED(drucker);
    return true;
#endif
}

} // namespace

std::optional<QString> QtDrucker::drucke(QWidget& fenster) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return KeinDrucker;
    // A stopped printer would hold the job without a word.
    if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        return angehalten(info.printerName());
    if (!nimmtAuftraegeAn(info.printerName()))
        return abgelehnt(info.printerName());

    // The window as the screen shows it at this moment, client area only.
    const QPixmap bild = fenster.grab();

    QPrinter drucker(info, QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Dosalix"));
    drucker.setCreator(QStringLiteral("Dosalix"));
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
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawPixmap(QRectF(QPointF(0, 0), ziel), bild, QRectF(bild.rect()));

    // Ending the painter ends the document; the job goes to the printer now.
    if (!maler.end() || drucker.printerState() == QPrinter::Error ||
        drucker.printerState() == QPrinter::Aborted)
        return abgelehnt(info.printerName());
    return std::nullopt;
}

} // namespace dosalix::ui
