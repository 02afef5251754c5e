#include "erscheinungsbild.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QTextLayout>
#include <QTranslator>
#include <QtEndian>

namespace dosalix::ui {

void ladeQtUebersetzung() {
    auto* uebersetzung = new QTranslator(qApp);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    if (uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        uebersetzung->load(QStringLiteral(":/uebersetzungen/qtbase_de.qm")))
        QCoreApplication::installTranslator(uebersetzung);
    else
        delete uebersetzung;
}

namespace {

// Draws a bold caption as thickened outlines, laid out as QLabel lays out
// plain text: word wrap, the label's alignment, clipped at its rectangle.
class FettZeichner : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(objekt);
        const QFont schrift = label->font();
        // Below this size the font engine emboldens the glyphs itself.
        constexpr qreal GroessteGecachteGlyphe = 64;
        const qreal pixel = QFontInfo(schrift).pixelSize() * label->devicePixelRatioF();
        if (!schrift.bold() || pixel < GroessteGecachteGlyphe || label->text().isEmpty())
            return false;
        zeichne(label);
        return true;
    }

private:
    static void zeichne(QLabel* label) {
        const QRect flaeche = label->contentsRect();
        QTextLayout satz(label->text(), label->font(), label);
        QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        satz.setTextOption(option);
        satz.beginLayout();
        qreal hoehe = 0;
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLineWidth(flaeche.width());
            zeile.setPosition(QPointF(0, hoehe));
            hoehe += zeile.height();
        }
        satz.endLayout();
        qreal oben = flaeche.top();
        if (label->alignment() & Qt::AlignBottom)
            oben = flaeche.bottom() + 1 - hoehe;
        else if (label->alignment() & Qt::AlignVCenter)
            oben = flaeche.top() + (flaeche.height() - hoehe) / 2;
        const QPointF ursprung(flaeche.left(), oben);

        QPainterPath umrisse;
        for (const QGlyphRun& lauf : satz.glyphRuns()) {
            const QRawFont roh = lauf.rawFont();
            const auto glyphen = lauf.glyphIndexes();
            const auto stellen = lauf.positions();
            for (qsizetype i = 0; i < glyphen.size(); ++i)
                umrisse.addPath(roh.pathForGlyph(glyphen[i]).translated(ursprung + stellen[i]));
        }
        const QFontMetricsF masse(label->font());
        const QColor farbe = label->palette().color(label->foregroundRole());
        QPainter maler(label);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.fillPath(umrisse, farbe);
        // The engine's emboldening widens each stroke by a 24th of the em.
        maler.strokePath(umrisse, QPen(farbe, QFontInfo(label->font()).pixelSize() / 24.0,
                                       Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (label->font().underline()) {
            const qreal dicke = std::max<qreal>(1, masse.lineWidth() * 1.5);
            for (int i = 0; i < satz.lineCount(); ++i) {
                const QTextLine zeile = satz.lineAt(i);
                const qreal y = oben + zeile.y() + zeile.ascent() + masse.underlinePos();
                maler.fillRect(QRectF(flaeche.left() + zeile.naturalTextRect().left(), y,
                                      zeile.naturalTextWidth(), dicke),
                               farbe);
            }
        }
    }
};

// The built-in face's own family name.
const QString Familie = QStringLiteral("Dosalix Tahoma");

quint32 lies32(const QByteArray& d, qsizetype stelle) {
    return qFromBigEndian<quint32>(d.constData() + stelle);
}
quint16 lies16(const QByteArray& d, qsizetype stelle) {
    return qFromBigEndian<quint16>(d.constData() + stelle);
}
void schreibe32(QByteArray& d, qsizetype stelle, quint32 wert) {
    qToBigEndian(wert, d.data() + stelle);
}
void haenge16an(QByteArray& d, quint16 wert) {
    char puffer[2];
    qToBigEndian(wert, puffer);
    d.append(puffer, 2);
}

// The checksum of a TrueType table: the sum of its big-endian 32-bit words,
// the last one filled up with zeros. Summed in place: the whole file is summed
// at every start.
quint32 pruefsumme(const QByteArray& d, qsizetype anfang, qsizetype laenge) {
    quint32 summe = 0;
    const qsizetype ganze = anfang + laenge / 4 * 4;
    for (qsizetype i = anfang; i < ganze; i += 4)
        summe += lies32(d, i);
    char letztes[4] = {};
    for (qsizetype i = ganze; i < anfang + laenge; ++i)
        letztes[i - ganze] = d[i];
    return summe + qFromBigEndian<quint32>(letztes);
}

} // namespace

// A new naming table ("name") is put at the end of the file; its directory
// entry and the file's checksum are adjusted.
QByteArray mitFamilienname(const QByteArray& schrift, const QString& familie) {
    if (schrift.size() < 12)
        return schrift;
    const int tabellen = lies16(schrift, 4);
    qsizetype eintragName = -1, eintragKopf = -1;
    for (int i = 0; i < tabellen; ++i) {
        const qsizetype eintrag = 12 + 16 * i;
        if (eintrag + 16 > schrift.size())
            return schrift;
        const QByteArray kennung = schrift.mid(eintrag, 4);
        if (kennung == "name")
            eintragName = eintrag;
        else if (kennung == "head")
            eintragKopf = eintrag;
    }
    if (eintragName < 0 || eintragKopf < 0)
        return schrift;
    const qsizetype alt = lies32(schrift, eintragName + 8);
    const qsizetype altLaenge = lies32(schrift, eintragName + 12);
    if (alt + altLaenge > schrift.size() || altLaenge < 6)
        return schrift;
    const QByteArray name = schrift.mid(alt, altLaenge);
    const int anzahl = lies16(name, 2);
    const qsizetype texte = lies16(name, 4);
    if (6 + 12 * anzahl > name.size())
        return schrift;

    QString postscript = familie;
    postscript.remove(QLatin1Char(' '));
    QByteArray eintraege, speicher;
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype r = 6 + 12 * i;
        const quint16 plattform = lies16(name, r), kodierung = lies16(name, r + 2),
                      sprache = lies16(name, r + 4), nummer = lies16(name, r + 6);
        QByteArray text = name.mid(texte + lies16(name, r + 10), lies16(name, r + 8));
        QString neu;
        if (nummer == 1 || nummer == 3 || nummer == 4 || nummer == 16)
            neu = familie;
        else if (nummer == 6)
            neu = postscript;
        if (!neu.isEmpty()) {
            if (plattform == 3 || plattform == 0) { // UTF-16, big-endian
                text.clear();
                for (const QChar c : neu)
                    haenge16an(text, c.unicode());
            } else {
                text = neu.toLatin1();
            }
        }
        for (const quint16 feld : {plattform, kodierung, sprache, nummer, quint16(text.size()),
                                   quint16(speicher.size())})
            haenge16an(eintraege, feld);
        speicher.append(text);
    }
    QByteArray neueTabelle;
    haenge16an(neueTabelle, 0);
    haenge16an(neueTabelle, quint16(anzahl));
    haenge16an(neueTabelle, quint16(6 + eintraege.size()));
    neueTabelle.append(eintraege).append(speicher);

    // Built in one allocation: the face is copied once.
    const auto auffuellen = [](qsizetype n) { return (4 - n % 4) % 4; };
    const qsizetype stelle = schrift.size() + auffuellen(schrift.size());
    QByteArray ergebnis;
    ergebnis.reserve(stelle + neueTabelle.size() + auffuellen(neueTabelle.size()));
    ergebnis.append(schrift);
    ergebnis.append(stelle - schrift.size(), '\0');
    ergebnis.append(neueTabelle);
    ergebnis.append(auffuellen(neueTabelle.size()), '\0');
    schreibe32(ergebnis, eintragName + 4, pruefsumme(ergebnis, stelle, neueTabelle.size()));
    schreibe32(ergebnis, eintragName + 8, quint32(stelle));
    schreibe32(ergebnis, eintragName + 12, quint32(neueTabelle.size()));
    // The whole file sums to 0xB1B0AFBA with head's checkSumAdjustment.
    const qsizetype kopf = lies32(ergebnis, eintragKopf + 8);
    if (kopf + 12 > ergebnis.size())
        return schrift;
    schreibe32(ergebnis, kopf + 8, 0);
    schreibe32(ergebnis, kopf + 8, 0xB1B0AFBAu - pruefsumme(ergebnis, 0, ergebnis.size()));
    return ergebnis;
}

QString schriftfamilie() {
    // Only the regular face: Debian's bold Tahoma carries the regular outlines
    // on wider advances, while the bold Qt derives from the regular face reads
    // as bold. Loaded under a family name of its own, so that no Tahoma of the
    // system (Microsoft's, Wine's with that bold face) is ever taken for a
    // style the built-in face lacks: bold is always derived from it.
    static const QString familie = [] {
        // Stored uncompressed, so this reads it in place, without a copy.
        const QByteArray gespeichert =
            QResource(QStringLiteral(":/schrift/tahoma.ttf")).uncompressedData();
        const int tahoma =
            gespeichert.isEmpty()
                ? -1
                : QFontDatabase::addApplicationFontFromData(mitFamilienname(gespeichert, Familie));
        const QStringList familien = QFontDatabase::applicationFontFamilies(tahoma);
        return familien.isEmpty() ? QStringLiteral("DejaVu Sans") : familien.first();
    }();
    return familie;
}

QFont anwendungsschrift() {
    // 8.25 points at 96 dots per inch, as in the windows.
    QFont schrift(schriftfamilie());
    schrift.setPixelSize(11);
    // The captions are laid out on the face's own advances. Full hinting, which
    // Windows' GDI and FreeType without fontconfig use by default, widens them
    // by up to a pixel per letter and would wrap the longer captions.
    schrift.setHintingPreference(QFont::PreferVerticalHinting);
    return schrift;
}

QPalette entwurfsPalette() {
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), flaeche(240, 240, 240),
        grautext(109, 109, 109);
    QPalette palette(flaeche, flaeche); // button face and window ground; shades derived
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool aus = gruppe == QPalette::Disabled;
        palette.setColor(gruppe, QPalette::Window, flaeche);
        palette.setColor(gruppe, QPalette::WindowText, aus ? grautext : schwarz);
        palette.setColor(gruppe, QPalette::Base, aus ? flaeche : weiss);
        palette.setColor(gruppe, QPalette::AlternateBase, QColor(233, 231, 227));
        palette.setColor(gruppe, QPalette::Text, aus ? grautext : schwarz);
        palette.setColor(gruppe, QPalette::PlaceholderText, grautext);
        palette.setColor(gruppe, QPalette::Button, flaeche);
        palette.setColor(gruppe, QPalette::ButtonText, aus ? grautext : schwarz);
        palette.setColor(gruppe, QPalette::BrightText, weiss);
        palette.setColor(gruppe, QPalette::Highlight,
                         gruppe == QPalette::Active ? QColor(0, 120, 215) : QColor(204, 204, 204));
        palette.setColor(gruppe, QPalette::HighlightedText,
                         gruppe == QPalette::Active ? weiss : schwarz);
        palette.setColor(gruppe, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(gruppe, QPalette::LinkVisited, QColor(128, 0, 128));
        palette.setColor(gruppe, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(gruppe, QPalette::ToolTipText, schwarz);
        palette.setColor(gruppe, QPalette::Light, weiss);
        palette.setColor(gruppe, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(gruppe, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(gruppe, QPalette::Dark, QColor(160, 160, 160));
        palette.setColor(gruppe, QPalette::Shadow, QColor(105, 105, 105));
    }
    return palette;
}

void beschriftungNichtAbschneiden(QLabel* label) {
    const QFontMetrics masse(label->font());
    if (label->height() >= 2 * masse.lineSpacing())
        return; // wraps: the caption's height is the layout's matter
    const int noetig = masse.horizontalAdvance(label->text()) + label->contentsMargins().left() +
                       label->contentsMargins().right();
    if (noetig > label->width())
        label->resize(noetig, label->height());
}

void fettInJederGroesse(QLabel* label) {
    label->installEventFilter(new FettZeichner(label));
}

} // namespace dosalix::ui
