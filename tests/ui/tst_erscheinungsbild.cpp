// How the windows look on the desktops users have: Qt's own texts in German,
// the designed colours under a dark colour scheme, the built-in Tahoma with
// no caption clipped, bold that looks bold at every size, sharp pictures at
// every scale. The same program runs several times from CTest: with a dark
// palette set here (as a platform theme does), under the qt6ct platform theme
// with its "darker" scheme, with the system's Tahoma hidden, and at 200 %.
#include "erscheinungsbild.h"
#include "main/form1.h"
#include "meldungsbeantworter.h"
#include "steuerelemente.h"
#include "testfenster.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QResource>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QtEndian>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using dosalix::ui::Bild;
using dosalix::ui::Form1;
using dosalix::ui::Linie;

namespace {

// Whether this Windows program runs under Wine (Wine's ntdll has an export
// that Windows' lacks).
bool unterWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double leuchtdichte(QRgb farbe) {
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) +
           0.0722 * kanal(qBlue(farbe));
}
double kontrast(QRgb a, QRgb b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage rendering(QWidget* fenster) {
    return fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rectangle of a control in the device pixels of its window's rendering.
QRect inPixeln(QWidget* element, const QImage& bild) {
    const QRect r(element->mapTo(element->window(), QPoint(0, 0)), element->size());
    const qreal dpr = bild.devicePixelRatio();
    return QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect() & bild.rect();
}

// The ink a control puts on its window: the darkness, summed, of every pixel
// that differs from the window drawn without the control.
double tinte(QWidget* element) {
    QWidget* fenster = element->window();
    const QImage mit = rendering(fenster);
    element->hide();
    const QImage ohne = rendering(fenster);
    element->show();
    double summe = 0;
    const QRect r = inPixeln(element, mit);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            summe += std::abs(qGray(ohne.pixel(x, y)) - qGray(mit.pixel(x, y))) / 255.0;
    return summe;
}

// A dark colour scheme as desktop themes set it: light text on dark grounds.
QPalette dunklePalette() {
    QPalette p(QColor(53, 53, 53), QColor(42, 42, 42));
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::WindowText, QColor(238, 238, 238));
        p.setColor(gruppe, QPalette::Text, QColor(238, 238, 238));
        p.setColor(gruppe, QPalette::ButtonText, QColor(238, 238, 238));
        p.setColor(gruppe, QPalette::Base, QColor(30, 30, 30));
    }
    return p;
}

bool istDunkel(const QPalette& p) {
    return qGray(p.color(QPalette::WindowText).rgb()) > 160 &&
           qGray(p.color(QPalette::Window).rgb()) < 100;
}

} // namespace

class TestErscheinungsbild : public QObject {
    Q_OBJECT

    Testdienste dienste;
    std::unique_ptr<Form1> form;

    // The main window after a calculation, widened by the evaluation panel;
    // with the imprint and the device information window open.
    // Null on another Qt platform than the one asked for.
    QWidget* oeffne(const QString& name, const QStringList& werte = {"100", "20", "5", "4"}) {
        if (!aufVerlangterPlattform())
            return nullptr;
        form = dosalix::ui::starteHauptfenster(dienste.dienste());
        setzeEin(form.get(), werte);
        form->Command1_Click();
        form->Command6_Click();
        if (name == QLatin1String("Form2")) {
            form->Command4_Click();
            return form->form2();
        }
        if (name == QLatin1String("Form3")) {
            form->Command5_Click();
            return form->form3();
        }
        return form.get();
    }
    static void fenster_data() {
        QTest::addColumn<QString>("fenster");
        for (const char* f : {"Form1", "Form2", "Form3"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

private slots:
    void initTestCase() {
        // A platform theme (qt6ct here) has set its colours by now; else a
        // dark scheme is applied the same way, before any window is built.
        if (qEnvironmentVariableIsSet("DOSALIX_ERWARTE_DUNKLES_THEMA"))
            QVERIFY2(istDunkel(QApplication::palette()), "das Farbschema ist nicht dunkel");
        else
            QApplication::setPalette(dunklePalette());
        QVERIFY(istDunkel(QApplication::palette()));
        dosalix::ui::richteAnwendungEin();
    }
    void windows11KeepsTheWindows10Look() {
#ifdef Q_OS_WIN
        // Qt asks for its Windows 11 style first on Windows 11; the Qt Dosalix
        // ships has none, so it takes the Windows 10 style there too, the one
        // the windows' layout tables are measured in.
        QVERIFY(!QStyleFactory::keys().contains(QStringLiteral("windows11"), Qt::CaseInsensitive));
        std::unique_ptr<QStyle> elf(QStyleFactory::create(QStringLiteral("windows11")));
        QVERIFY(!elf);
        std::unique_ptr<QStyle> zehn(QStyleFactory::create(QStringLiteral("windowsvista")));
        QVERIFY(zehn);
#else
        QSKIP("Qt's Windows styles are Windows'");
#endif
    }
    void cleanup() {
        if (form) {
            if (form->form2())
                form->form2()->close();
            if (form->form3())
                form->form3()->close();
        }
        form.reset();
        QTRY_VERIFY(keinFensterSichtbar());
    }

    // ---- German ----------------------------------------------------------

    void exitQuestionAnswersInGerman() {
        form = dosalix::ui::starteHauptfenster(dienste.dienste());
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QStringList knoepfe;
        QString schrift;
        QTimer::singleShot(0, form.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QAbstractButton* nein = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                knoepfe << b->text();
                if (b->text() == QLatin1String("&Nein"))
                    nein = b;
            }
            schrift = QFontInfo(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font())
                          .family();
            if (nein)
                nein->click();
            else if (!box->buttons().isEmpty())
                box->buttons().last()->click();
        });
        // The exit question is modal: the timer fires inside its event loop.
        QTest::mouseClick(element(form.get(), QStringLiteral("Command3")), Qt::LeftButton);
        std::sort(knoepfe.begin(), knoepfe.end());
        QCOMPARE(knoepfe, (QStringList{"&Ja", "&Nein"}));
        // "No" keeps the program running; the box speaks the windows' font.
        QVERIFY(form->isVisible());
        QCOMPARE(schrift, QStringLiteral("Dosalix Tahoma"));
    }

    // A message box that begins with a capital umlaut shows its dots: the
    // overflow warning of a real calculation, the column of its first letter
    // in the label as the screen draws it. From the top, the ink of "Ü" is
    // the dots, a gap and the letter; with the dots cut off the letter's
    // stems come first, as tall as the letter.
    void messageBoxShowsTheDotsOfItsFirstLetter() {
        QVERIFY(aufVerlangterPlattform());
        form = dosalix::ui::starteHauptfenster(dienste.dienste());
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QStringList werte{"10", "20", "5", "4"}; // the tank is smaller than the refill
        setzeEin(form.get(), werte);
        QList<int> laeufe; // heights of ink and gap, alternating, from the first ink down
        int pixelgroesse = 0;
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            auto* label =
                box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
            if (!label)
                return;
            const QImage bild = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal dpr = bild.devicePixelRatio();
            pixelgroesse = qRound(QFontInfo(label->font()).pixelSize() * dpr);
            const QRect flaeche = label->contentsRect();
            const QFontMetrics masse(label->font());
            const int links = qFloor(flaeche.left() * dpr);
            const int rechts = qCeil((flaeche.left() + masse.horizontalAdvance(QChar(u'Ü'))) * dpr);
            const int grund = qGray(label->palette().color(label->backgroundRole()).rgb());
            const int schrift = qGray(label->palette().color(label->foregroundRole()).rgb());
            for (int y = 0; y < bild.height(); ++y) {
                bool tinte = false;
                for (int x = links; x < rechts && x < bild.width(); ++x)
                    tinte = tinte || 2 * std::abs(qGray(bild.pixel(x, y)) - grund) >
                                         std::abs(schrift - grund);
                if (laeufe.isEmpty() && !tinte)
                    continue;
                if (laeufe.size() % 2 == (tinte ? 0 : 1))
                    laeufe.append(0);
                ++laeufe.last();
            }
        });
        QTest::mouseClick(element(form.get(), QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(boxen.gesehen().size(), 1);
        QVERIFY(boxen.gesehen().at(0).text.startsWith(QStringLiteral("Überlaufgefahr!")));
        qInfo() << "Tinte und Lücken von oben:" << laeufe;
        QVERIFY(laeufe.size() >= 3);
        QVERIFY2(laeufe.at(0) <= pixelgroesse / 4, "die Punkte des Ü fehlen");
        QVERIFY(laeufe.at(2) >= pixelgroesse / 2);
    }

    void entryBoxContextMenuIsGerman() {
        form = dosalix::ui::starteHauptfenster(dienste.dienste());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* feld = element<QLineEdit>(form.get(), QStringLiteral("tfBehälter"));
        feld->setText(QStringLiteral("12"));
        // A right click where the user sees the box, through the window.
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          feld->mapTo(form.get(), feld->rect().center()));
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texte;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texte << a->text().section(QLatin1Char('\t'), 0, 0);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(texte, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                     "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
    }

    // ---- Colours ---------------------------------------------------------

    // Every label, result and line stands out from the ground behind it by
    // at least 3:1 (the designed red on white has 4:1, black 21:1; light grey
    // on white about 1:1), measured on the window's rendering: the pixels the
    // control changes, against the same pixels drawn without it.
    void everyTextAndLineKeepsContrast_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QStringList>("werte");
        QTest::newRow("Form1") << "Form1" << QStringList{"100", "20", "5", "4"};
        // Above the device's 15 %: results in red, after the warning.
        QTest::newRow("Form1 rot") << "Form1" << QStringList{"100", "10", "5", "0"};
        QTest::newRow("Form2") << "Form2" << QStringList{"100", "20", "5", "4"};
        QTest::newRow("Form3") << "Form3" << QStringList{"100", "20", "5", "4"};
    }
    void everyTextAndLineKeepsContrast() {
        QFETCH(QString, fenster);
        QFETCH(QStringList, werte);
        Meldungsbeantworter boxen;
        if (QTest::currentDataTag() == QLatin1String("Form1 rot"))
            boxen.erwarte(QMessageBox::Ok);
        QWidget* w = oeffne(fenster, werte);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(boxen.offen(), 0);

        QList<QWidget*> elemente;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                elemente << l;
        for (QWidget* l : w->findChildren<QWidget*>())
            if (dynamic_cast<Linie*>(l))
                elemente << l;
        QVERIFY(elemente.size() >= 3);
        int geprueft = 0;
        for (QWidget* e : elemente) {
            if (e->mapTo(w, QPoint(0, 0)).x() >= w->width())
                continue; // outside the window
            const QImage mit = rendering(w);
            e->hide();
            const QImage ohne = rendering(w);
            e->show();
            double bester = 0;
            const QRect r = inPixeln(e, mit);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    bester = std::max(bester, kontrast(mit.pixel(x, y), ohne.pixel(x, y)));
            QVERIFY2(bester >= 3.0,
                     qPrintable(QStringLiteral("%1 \"%2\": Kontrast %3:1")
                                    .arg(e->objectName(), qobject_cast<QLabel*>(e)
                                                              ? qobject_cast<QLabel*>(e)->text()
                                                              : QString())
                                    .arg(bester, 0, 'f', 2)));
            ++geprueft;
        }
        QVERIFY(geprueft >= 3);
        if (QTest::currentDataTag() == QLatin1String("Form1 rot")) {
            // The red is the designed red.
            auto* k = element<QLabel>(w, QStringLiteral("Konzentration"));
            QCOMPARE(k->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
    }

    // ---- Fonts -----------------------------------------------------------

    // The face the program loads, the file beside it, is a valid TrueType
    // file: every table's checksum in the directory is right (head's counted
    // without its checksum adjustment), the whole file sums to the magic
    // number, the font engine reads its own family name, and glyphs, advances
    // and outlines are those of the face it was made from (Debian's, compiled
    // into this test).
    void builtInFaceIsValid() {
        QFile datei(dosalix::ui::schriftdatei());
        QVERIFY2(datei.open(QIODevice::ReadOnly), "die Schriftdatei neben dem Programm fehlt");
        const QByteArray eingebaut = datei.readAll();
        const QByteArray original =
            QResource(QStringLiteral(":/original/tahoma.ttf")).uncompressedData();
        QVERIFY(eingebaut.size() > 12);
        QVERIFY(original.size() > 12);
        QVERIFY(eingebaut != original);
        QCOMPARE(eingebaut.size() % 4, 0);

        const auto wort = [&](qsizetype stelle) {
            return qFromBigEndian<quint32>(eingebaut.constData() + stelle);
        };
        const auto summe = [&](qsizetype anfang, qsizetype laenge, qsizetype ohne) {
            quint32 s = 0;
            for (qsizetype i = anfang; i < anfang + laenge; ++i)
                if (i < ohne || i >= ohne + 4)
                    s += quint32(quint8(eingebaut[i])) << (24 - 8 * ((i - anfang) % 4));
            return s;
        };
        const int tabellen = qFromBigEndian<quint16>(eingebaut.constData() + 4);
        bool nameGeprueft = false;
        for (int t = 0; t < tabellen; ++t) {
            const qsizetype eintrag = 12 + 16 * t;
            const QByteArray kennung = eingebaut.mid(eintrag, 4);
            const qsizetype stelle = wort(eintrag + 8), laenge = wort(eintrag + 12);
            QVERIFY2(stelle + laenge <= eingebaut.size(), kennung.constData());
            const qsizetype ohne = kennung == "head" ? stelle + 8 : -8;
            QVERIFY2(summe(stelle, laenge, ohne) == wort(eintrag + 4), kennung.constData());
            nameGeprueft |= kennung == "name";
        }
        QVERIFY(nameGeprueft);
        QCOMPARE(summe(0, eingebaut.size(), -8), 0xB1B0AFBAu);

        const QRawFont vorher(original, 11), nachher(eingebaut, 11);
        QVERIFY(nachher.isValid());
        QCOMPARE(nachher.familyName(), QStringLiteral("Dosalix Tahoma"));
        QCOMPARE(nachher.styleName(), vorher.styleName());
        QCOMPARE(nachher.weight(), vorher.weight());
        const QString probe = QStringLiteral("Dosalix Kühlschmierstoff 12,5 %");
        const auto glyphen = vorher.glyphIndexesForString(probe);
        QCOMPARE(nachher.glyphIndexesForString(probe), glyphen);
        QCOMPARE(nachher.advancesForGlyphIndexes(glyphen), vorher.advancesForGlyphIndexes(glyphen));
        for (const quint32 g : glyphen)
            QCOMPARE(nachher.pathForGlyph(g), vorher.pathForGlyph(g));
    }

    // The windows use the Tahoma built into the program, whatever the system
    // has, and every caption fits its control: a single-line caption its
    // width, a wrapped one its height.
    void everyCaptionFitsInBuiltInTahoma_data() {
        fenster_data();
    }
    void everyCaptionFitsInBuiltInTahoma() {
        QFETCH(QString, fenster);
        // Without the system's Tahoma (ohne-systemschrift.sh hides it from
        // fontconfig and checks that it is hidden) the face comes from the program.
        if (qEnvironmentVariableIsSet("DOSALIX_OHNE_SYSTEMTAHOMA"))
            QVERIFY2(qEnvironmentVariableIsSet("FONTCONFIG_FILE"),
                     "die Tahoma des Systems ist nicht verborgen");
        QWidget* w = oeffne(fenster);
        QVERIFY(w);
        const QRawFont eingebaut(dosalix::ui::schriftdatei(), 11);
        QVERIFY(eingebaut.isValid());

        int geprueft = 0;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().isEmpty())
                continue;
            // The very face inside the program, under its own family name.
            QCOMPARE(QFontInfo(l->font()).family(), QStringLiteral("Dosalix Tahoma"));
            for (const char* tabelle : {"glyf", "hmtx"}) {
                const QByteArray gezeichnet = QRawFont::fromFont(l->font()).fontTable(tabelle);
                // Wine's DirectWrite cannot hand out a table of some faces
                // loaded from memory (TryGetFontTable fails; at 100 % for the
                // 24 px bold title and every caption of the imprint).
                // There the family name, which only the program's own face
                // carries, has shown it.
                if (gezeichnet.isEmpty() && unterWine())
                    continue;
                QCOMPARE(gezeichnet, eingebaut.fontTable(tabelle));
            }
            const QRect flaeche = l->contentsRect();
            const QFontMetrics masse(l->font());
            const QRect noetig =
                masse.boundingRect(QRect(0, 0, flaeche.width(), 100000),
                                   int(l->alignment()) | Qt::TextWordWrap, l->text());
            // A single line may end in the last letter's blank side bearing.
            const bool passt = noetig.width() <= flaeche.width() ||
                               (noetig.height() <= masse.height() &&
                                masse.tightBoundingRect(l->text()).right() < flaeche.width());
            QVERIFY2(passt && noetig.height() <= flaeche.height(),
                     qPrintable(QStringLiteral("%1 \"%2\" braucht %3 x %4, hat %5 x %6")
                                    .arg(l->objectName(), l->text())
                                    .arg(noetig.width())
                                    .arg(noetig.height())
                                    .arg(flaeche.width())
                                    .arg(flaeche.height())));
            ++geprueft;
        }
        for (QPushButton* k : w->findChildren<QPushButton*>()) {
            const QString text = QString(k->text()).remove(QLatin1Char('&'));
            QVERIFY2(QFontMetrics(k->font()).horizontalAdvance(text) + 6 <= k->width(),
                     qPrintable(text));
            ++geprueft;
        }
        QVERIFY(geprueft >= 3);
    }

    // ---- Bold ------------------------------------------------------------

    // Bold captions carry clearly more ink than the same caption in regular,
    // the 48 pt heading of the device window included.
    void boldCaptionsLookBold_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("label");
        QTest::newRow("Form3 Überschrift 48 pt") << "Form3"
                                                 << "Label1";
        QTest::newRow("Form1 Titel 18 pt") << "Form1"
                                           << "Label1";
        QTest::newRow("Form1 8,25 pt") << "Form1"
                                       << "Label14(0)";
    }
    void boldCaptionsLookBold() {
        QFETCH(QString, fenster);
        QFETCH(QString, label);
        QWidget* w = oeffne(fenster);
        QVERIFY(w);
        auto* l = element<QLabel>(w, label);
        QVERIFY(l->font().bold());
        const double fett = tinte(l);
        QFont normal = l->font();
        normal.setBold(false);
        l->setFont(normal);
        const double duenn = tinte(l);
        qInfo("Tinte fett %.0f, normal %.0f", fett, duenn);
        QVERIFY2(fett > 1.2 * duenn,
                 qPrintable(QStringLiteral("fett %1, normal %2").arg(fett).arg(duenn)));
    }

    // ---- Pictures --------------------------------------------------------

    // Every picture is drawn from a source of the screen's resolution: at
    // 200 % the rendering is much closer to the picture decoded at device
    // pixels than to the picture at logical pixels enlarged (which is how a
    // blurred picture comes about). A picture shown at its own size needs a
    // second file of twice the size, "@2x" before the extension.
    void picturesAreSharp_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("scharf");
        QTest::newRow("Form1 Logo") << "Form1"
                                    << "Image1"
                                    << ":/bilder/logo-75x75.ppm"
                                    << ":/bilder/logo-75x75@2x.ppm";
        QTest::newRow("Form1 Korvex") << "Form1"
                                      << "Image5"
                                      << ":/bilder/korvex-80x63.ppm"
                                      << ":/bilder/korvex-80x63@2x.ppm";
        QTest::newRow("Form2 Überschrift") << "Form2"
                                           << "Image4"
                                           << ":/bilder/impressum.png"
                                           << ":/bilder/impressum@2x.png";
        QTest::newRow("Form3 Foto") << "Form3"
                                    << "Image3"
                                    << ":/bilder/korvex-399x280.png"
                                    << ":/bilder/korvex-399x280@2x.png";
    }
    void picturesAreSharp() {
        QFETCH(QString, fenster);
        QFETCH(QString, bild);
        QFETCH(QString, datei);
        QFETCH(QString, scharf);
        QWidget* w = oeffne(fenster);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* b = element<Bild>(w, bild);
        // The picture as the window shows it, on the white ground behind it.
        const QImage fensterbild = rendering(w);
        const QImage gerendert = fensterbild.copy(inPixeln(b, fensterbild));
        if (fensterbild.devicePixelRatio() < 1.5)
            QSKIP("nur bei doppelter Auflösung");
        const QSize geraet = gerendert.size();
        // A picture decoded at a size, laid on the white ground, brought to device pixels.
        const auto vorlage = [&](const QString& pfad, QSize groesse) {
            QImageReader leser(pfad);
            if (groesse.isValid())
                leser.setScaledSize(groesse);
            QImage z(geraet, QImage::Format_RGB32);
            z.fill(Qt::white);
            QPainter maler(&z);
            maler.setRenderHint(QPainter::SmoothPixmapTransform);
            maler.drawImage(QRect(QPoint(0, 0), geraet), leser.read());
            return z;
        };
        const bool eigeneGroesse = datei != scharf;
        QVERIFY2(QFile::exists(scharf), qPrintable(scharf));
        const QImage scharfesBild = vorlage(scharf, eigeneGroesse ? QSize() : geraet);
        const QImage unscharfesBild = vorlage(datei, eigeneGroesse ? QSize() : b->size());
        const auto abstand = [&](const QImage& vergleich) {
            double summe = 0;
            for (int y = 0; y < geraet.height(); ++y)
                for (int x = 0; x < geraet.width(); ++x)
                    summe += std::abs(qGray(gerendert.pixel(x, y)) - qGray(vergleich.pixel(x, y)));
            return summe / (geraet.width() * geraet.height());
        };
        const double zuScharf = abstand(scharfesBild), zuUnscharf = abstand(unscharfesBild);
        QVERIFY2(zuScharf < 0.5 * zuUnscharf,
                 qPrintable(QStringLiteral("Abstand zum scharfen Bild %1, zum vergrößerten %2")
                                .arg(zuScharf)
                                .arg(zuUnscharf)));
    }

    // Every picture is a PNG or a PPM (Qt reads both without an image plugin,
    // and the Windows build has none) of exactly the size its window shows it,
    // with the "@2x" file at twice that size: at 100 % and 200 % nothing is
    // scaled when a window is first painted. The main window's pictures, read
    // at every start, are PPM: plain pixels, nothing to unpack.
    void picturesAreStoredAtTheirShownSize_data() {
        fenster_data();
    }
    void picturesAreStoredAtTheirShownSize() {
        QFETCH(QString, fenster);
        QWidget* w = oeffne(fenster);
        QVERIFY(w);
        const auto bilder = w->findChildren<Bild*>();
        QVERIFY(!bilder.isEmpty());
        for (const Bild* b : bilder) {
            for (const int faktor : {1, 2}) {
                QString datei = b->ressource();
                if (faktor == 2)
                    datei.insert(datei.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
                QImageReader leser(datei);
                const QString wo = b->objectName() + QLatin1Char(' ') + datei;
                const QByteArray format = leser.format();
                QVERIFY2(format == (fenster == QLatin1String("Form1") ? "ppm" : "png"),
                         qPrintable(wo + QStringLiteral(": ") + QString::fromLatin1(format)));
                QVERIFY2(leser.size() == b->size() * faktor,
                         qPrintable(QStringLiteral("%1: %2x%3, gezeigt %4x%5")
                                        .arg(wo)
                                        .arg(leser.size().width())
                                        .arg(leser.size().height())
                                        .arg(b->width() * faktor)
                                        .arg(b->height() * faktor)));
            }
        }
    }
};

QTEST_MAIN(TestErscheinungsbild)
#include "tst_erscheinungsbild.moc"
