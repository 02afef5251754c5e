// Draws the pictures of the main window for the documentation:
//
//   dokubilder OUT-DIR          hauptfenster-schmal.png (after a calculation),
//                               hauptfenster-breit.png (with the evaluation
//                               panel), impressum.png and info-korvex.png
//   dokubilder OUT-DIR NAME     only NAME.png: the main window after the
//                               calculation on the desktop's ground, with the
//                               exit question beside it as the desktop draws
//                               message boxes (for dark schemes and scales)
//   dokubilder --eingaben       prints the values the pictures type into the
//                               entry boxes, one a line, and opens no window
//                               (the Windows picture types the same ones)
#include "erscheinungsbild.h"
#include "main/form1_namen.h"
#include "main/programmstart.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <cstdio>
#include <cstring>

namespace {

// The main window and the exit question side by side on the desktop's ground.
QImage aufDemDesktop(QWidget& fenster) {
    QMessageBox frage(QMessageBox::NoIcon, QStringLiteral("Beenden ?"),
                      QStringLiteral("Wirklich beenden ?"), QMessageBox::Yes | QMessageBox::No);
    frage.setFont(dosalix::ui::anwendungsschrift());
    frage.show();
    QApplication::processEvents();
    const QPixmap links = fenster.grab();
    const QPixmap rechts = frage.grab();
    const qreal dpr = links.devicePixelRatio();
    const int rand = 16;
    const QSize gross(rand * 3 + fenster.width() + frage.width(),
                      rand * 2 + std::max(fenster.height(), frage.height()));
    QImage bild(gross * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(QApplication::palette().color(QPalette::Window));
    QPainter maler(&bild);
    maler.drawPixmap(rand, rand, links);
    maler.drawPixmap(rand * 2 + fenster.width(), rand, rechts);
    frage.hide();
    return bild;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--eingaben") == 0) {
        for (const auto& eingabe : dosalix::ui::form1::Eingaben)
            std::printf("%s\n", eingabe.beispiel);
        return 0;
    }
    QApplication anwendung(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    const QString einzeln = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto fenster =
        dosalix::ui::starteHauptfenster(dosalix::ui::Plattformdienste::standard(), {",", "."});
    dosalix::ui::Form1& form1 = *fenster;
    for (const auto& eingabe : dosalix::ui::form1::Eingaben)
        form1.findChild<QLineEdit*>(QString::fromUtf8(eingabe.feld))
            ->setText(QString::fromUtf8(eingabe.beispiel));
    form1.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
    if (!einzeln.isEmpty())
        return aufDemDesktop(form1).save(ziel.filePath(einzeln + QStringLiteral(".png"))) ? 0 : 1;
    bool ok = form1.grab().save(ziel.filePath(QStringLiteral("hauptfenster-schmal.png")));
    form1.findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QApplication::processEvents();
    ok = form1.grab().save(ziel.filePath(QStringLiteral("hauptfenster-breit.png"))) && ok;
    form1.Command4_Click();
    form1.Command5_Click();
    QApplication::processEvents();
    ok = form1.form2()->grab().save(ziel.filePath(QStringLiteral("impressum.png"))) && ok;
    ok = form1.form3()->grab().save(ziel.filePath(QStringLiteral("info-korvex.png"))) && ok;
    return ok ? 0 : 1;
}
