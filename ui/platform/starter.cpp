#include "starter.h"

#include "herstellerdaten.h"

#include <QProcess>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <memory>
#include <string>
#else
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>
#endif

namespace dosalix::ui {

namespace {

// The program that opens a web address given as its argument, and one blank.
const QString Oeffner = QString::fromLatin1(hersteller::Oeffner);

#ifdef Q_OS_WIN
// The command line as it stands, with the window style for the started
// program's main window (2: minimized and active); nothing waits for it.
bool starteMitFensterstil(const QString& befehlszeile, int fensterstil) {
    QProcess prozess;
    prozess.setProgram(Oeffner.trimmed());
    // Windows gets the command line exactly as written: Qt would join program
    // and native arguments with two blanks.
    auto zeile = std::make_shared<std::wstring>(befehlszeile.toStdWString());
    prozess.setCreateProcessArgumentsModifier(
        [fensterstil, zeile](QProcess::CreateProcessArguments* argumente) {
            argumente->arguments = zeile->data();
            argumente->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            argumente->startupInfo->wShowWindow = WORD(fensterstil);
        });
    return prozess.startDetached();
}
#else
// Openers still running are kept here, never destroyed while they run: a
// QProcess destroyed with its process kills it, and an opener that keeps
// running has usually become the browser.
std::vector<QProcess*>& laufendeOeffner() {
    static std::vector<QProcess*> laufende;
    return laufende;
}

// Starts the desktop's URL opener with the address as its only argument (no
// shell sees it) and tells the outcome: false at once when it cannot start,
// false when it ends with an error, true when it ends without one or is still
// running after `beobachtung`.
void oeffneMitDesktop(const QUrl& adresse, std::chrono::milliseconds beobachtung,
                      Befehlsstarter::Ausgang ausgang) {
    auto* prozess = new QProcess;
    prozess->setProgram(QStringLiteral("xdg-open"));
    prozess->setArguments({adresse.toString(QUrl::FullyEncoded)});
    // What the opener or the browser writes is of no use, and an unread pipe
    // would stop a browser that writes much.
    prozess->setStandardOutputFile(QProcess::nullDevice());
    prozess->setStandardErrorFile(QProcess::nullDevice());
    laufendeOeffner().push_back(prozess);

    auto melde = std::make_shared<Befehlsstarter::Ausgang>(std::move(ausgang));
    auto einmal = [melde](bool gelungen) {
        if (*melde) {
            const auto m = std::exchange(*melde, {});
            m(gelungen);
        }
    };
    auto vergiss = [prozess] {
        auto& laufende = laufendeOeffner();
        std::erase(laufende, prozess);
        prozess->deleteLater();
    };
    QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                     [einmal, vergiss](QProcess::ProcessError fehler) {
                         if (fehler != QProcess::FailedToStart)
                             return; // the end is told by finished()
                         vergiss();
                         einmal(false);
                     });
    QObject::connect(prozess, &QProcess::finished, prozess,
                     [einmal, vergiss](int code, QProcess::ExitStatus status) {
                         vergiss();
                         einmal(status == QProcess::NormalExit && code == 0);
                     });
    QTimer::singleShot(beobachtung, prozess, [einmal] { einmal(true); });
    prozess->start();
}
#endif

} // namespace

DesktopStarter::DesktopStarter(std::chrono::milliseconds beobachtung) : beobachtung_(beobachtung) {}

int DesktopStarter::laufende() {
#ifdef Q_OS_WIN
    return 0;
#else
    return int(laufendeOeffner().size());
#endif
}

void DesktopStarter::starte(const QString& befehlszeile, int fensterstil, Ausgang ausgang) {
    if (!befehlszeile.startsWith(Oeffner)) {
        ausgang(false);
        return;
    }
#ifdef Q_OS_WIN
    Q_UNUSED(beobachtung_);
    ausgang(starteMitFensterstil(befehlszeile, fensterstil));
#else
    // Elsewhere the desktop's URL opener opens the same address in the
    // user's browser; it decides itself how the window appears.
    Q_UNUSED(fensterstil);
    const QUrl adresse(befehlszeile.mid(Oeffner.size()), QUrl::StrictMode);
    if (!adresse.isValid() ||
        (adresse.scheme() != QLatin1String("http") && adresse.scheme() != QLatin1String("https"))) {
        ausgang(false);
        return;
    }
    oeffneMitDesktop(adresse, beobachtung_, std::move(ausgang));
#endif
}

} // namespace dosalix::ui
