#include "starter.h"

#include <QDesktopServices>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QProcess>
#include <qt_windows.h>
#endif

namespace dosalix::ui {

namespace {
// The program that opens a web address given as its argument.
const QString Oeffner = QStringLiteral("explorer.exe ");
} // namespace

bool DesktopStarter::starte(const QString& befehlszeile, int fensterstil) {
    if (!befehlszeile.startsWith(Oeffner))
        return false;
#ifdef Q_OS_WIN
    // The command line as it stands, with the window style for the started
    // program's main window (2: minimized and active); nothing waits for it.
    QProcess prozess;
    prozess.setProgram(Oeffner.trimmed());
    prozess.setNativeArguments(befehlszeile.mid(Oeffner.size()));
    prozess.setCreateProcessArgumentsModifier(
        [fensterstil](QProcess::CreateProcessArguments* argumente) {
            argumente->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            argumente->startupInfo->wShowWindow = WORD(fensterstil);
        });
    return prozess.startDetached();
#else
    // Elsewhere the desktop's URL opener (xdg-open) opens the same address in
    // the user's browser; it decides itself how the window appears. No shell
    // sees the address.
    Q_UNUSED(fensterstil);
    const QUrl adresse(befehlszeile.mid(Oeffner.size()), QUrl::StrictMode);
    if (!adresse.isValid() ||
        (adresse.scheme() != QLatin1String("http") && adresse.scheme() != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(adresse);
#endif
}

} // namespace dosalix::ui
