// Draws the pictures of the main window for the documentation:
// dokubilder OUT-DIR writes hauptfenster-schmal.png (after a calculation) and
// hauptfenster-breit.png (with the evaluation panel), and the two information
// windows impressum.png and info-korvex.png.
#include "main/form1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    dosalix::ui::Form1 form1(dosalix::ui::Plattformdienste::standard(), {",", "."});
    form1.Form_Load();
    const char* felder[] = {"tfBehälter", "tfNachfüllmenge", "tfSollkonzentration",
                            "tfIstkonzentration"};
    const char* werte[] = {"500", "100", "6", "4"};
    for (int i = 0; i < 4; ++i)
        form1.findChild<QLineEdit*>(QString::fromUtf8(felder[i]))->setText(werte[i]);
    form1.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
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
