// Windows probe with Qt, cross-built and run under Wine by
// scripts/windows-proben.sh: a plain QMessageBox with the overflow warning, in
// the font Qt's windows platform gives message boxes (the system's message
// font), or with FACE.ttf in the program's set-up (11 pixels, vertical
// hinting). Prints the font Qt picked, its ascent against the ink of "Ü",
// and whether the label as the screen draws it shows the dots of its first
// letter; saves that picture of the label and closes the box.
//
//   qt-meldung.exe BILD.png [FACE.ttf]

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: qt-meldung BILD.png [SCHRIFT.ttf]\n");
        return 2;
    }
    const QString bildDatei = QString::fromLocal8Bit(argv[1]);
    const QString text = QStringLiteral(
        "Überlaufgefahr! Das Behältervolumen ist für Ihre gewünschte Nachfüllmenge zu gering! "
        "Bitte korrigieren Sie Ihre Eingabe");

    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Dosalix"));
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    std::printf("QApplication::font(\"QMessageBox\"): \"%s\" %.2f pt\n",
                qPrintable(QApplication::font("QMessageBox").family()),
                QApplication::font("QMessageBox").pointSizeF());
    if (argc > 2) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
        const QStringList familien = QFontDatabase::applicationFontFamilies(id);
        if (familien.isEmpty())
            return 1;
        QFont schrift(familien.first());
        schrift.setPixelSize(11);
        schrift.setHintingPreference(QFont::PreferVerticalHinting);
        box.setFont(schrift);
    }

    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QTimer::singleShot(500, &box, [&] {
        const QFontInfo info(label->font());
        const QFontMetrics masse(label->font());
        const QRect u = masse.boundingRect(QChar(u'U'));
        const QRect ue = masse.boundingRect(QChar(u'Ü'));
        std::printf("Label: \"%s\", %d px (QFontInfo), Ascent %d, Zeilenhoehe %d; Tinte \"U\" "
                    "ab %d, \"Ü\" ab %d ueber der Grundlinie; Flaeche y %d, Hoehe %d\n",
                    qPrintable(info.family()), info.pixelSize(), masse.ascent(), masse.height(),
                    -u.top(), -ue.top(), label->contentsRect().y(), label->contentsRect().height());
        // The first letter's column of the label, from the top: the dots
        // are a short run of ink before a gap; cut off, the letter comes first.
        const QImage bild = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int rechts = label->contentsRect().left() + masse.horizontalAdvance(QChar(u'Ü'));
        int erste = 0;
        for (int y = 0; y < bild.height(); ++y) {
            bool tinte = false;
            for (int x = label->contentsRect().left(); x < rechts; ++x)
                tinte = tinte || qGray(bild.pixel(x, y)) < 128;
            if (tinte)
                ++erste;
            else if (erste > 0)
                break;
        }
        std::printf("Erste Tinte des \"Ü\" von oben: %d Zeilen hoch (%s)\n", erste,
                    erste <= info.pixelSize() / 4 ? "die Punkte" : "ohne Punkte");
        std::fflush(stdout);
        bild.save(bildDatei);
        box.done(0);
    });
    box.exec();
    return 0;
}
