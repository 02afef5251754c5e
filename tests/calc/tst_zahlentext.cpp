// Number text of the calculator: which texts are numbers, the single they
// read as, the text a result label shows, and rounding to decimals.

#include "zahlentext.h"

#include <QTest>

#include <bit>
#include <limits>

using dosalix::Zahlenformat;

namespace {

const Zahlenformat Deutsch{",", "."};
const Zahlenformat Englisch{".", ","};
// A locale that groups with a no-break space (U+00A0, two bytes in UTF-8).
const Zahlenformat GeschuetztesLeerzeichen{",", "\u00A0"};
// Arabic decimal and grouping separators (U+066B, U+066C).
const Zahlenformat Arabisch{"\u066B", "\u066C"};

// Exact comparison: the same single, sign of zero included.
bool genauGleich(float a, float b) {
    // The bits are compared rather than the values, because == would make 0.0f equal to -0.0f, and
    // the negative-zero rows in every table must tell them apart.
    return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b);
}

// Nine significant digits tell any two distinct singles apart, so a failure message never shows
// two equal-looking numbers.
QByteArray beschreibe(float ist, float soll) {
    return QByteArray::number(ist, 'g', 9) + " instead of " + QByteArray::number(soll, 'g', 9);
}

// Builds the long runs of zeros for the subnormal and underflow rows so their digit counts stay
// exact; "0," + nullen(44) + "14" puts the 1 at the 45th decimal, giving 1.4e-45.
QByteArray nullen(int anzahl) {
    return QByteArray(anzahl, '0');
}

} // namespace

class TestZahlentext : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void writesNumbers_data();
    void writesNumbers();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
};

// istZahl and lesbar are separate columns because a text can have the shape of a number and still
// not fit a single; the zuGross rows are true for the first and false for the second.
void TestZahlentext::readsNumbers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("dezimal");
    QTest::addColumn<QByteArray>("gruppe");
    QTest::addColumn<bool>("istZahl");
    QTest::addColumn<bool>("lesbar");
    QTest::addColumn<float>("wert");

    // A readable number: both flags true, separators taken from the format (German unless one is
    // passed).
    const auto zahl = [](const char* name, const QByteArray& text, float wert,
                         const Zahlenformat& f = Deutsch) {
        QTest::newRow(name) << text << QByteArray(f.dezimal.c_str()) << QByteArray(f.gruppe.c_str())
                            << true << true << wert;
    };
    // Rejected text: both flags false; the value 0 is never compared because lesbar is false.
    const auto keineZahl = [](const char* name, const QByteArray& text,
                              const Zahlenformat& f = Deutsch) {
        QTest::newRow(name) << text << QByteArray(f.dezimal.c_str()) << QByteArray(f.gruppe.c_str())
                            << false << false << 0.0f;
    };
    // German separators only; the shape is accepted, but ZahlAusText must give no value.
    const auto zuGross = [](const char* name, const QByteArray& text) {
        QTest::newRow(name) << text << QByteArray(",") << QByteArray(".") << true << false << 0.0f;
    };

    // German settings: decimal comma, grouping point.
    zahl("decimal comma", "12,5", 12.5f);
    zahl("blanks around", " 12,5 ", 12.5f);
    zahl("many blanks around seven", "   7   ", 7.0f);
    // Every kind of white space at either end: a pasted cell brings its line
    // break, a web page its no-break space.
    zahl("tab before", "\t5", 5.0f);
    zahl("pasted cell with line break", "12\n", 12.0f);
    zahl("pasted line with CR LF", "12,5\r\n", 12.5f);
    zahl("no-break spaces around", "\u00A012,5\u00A0", 12.5f);
    zahl("narrow no-break and ideographic space", "\u202F-3\u3000", -3.0f);
    zahl("mixed white space", " \t\u00A0+4\r\n \t", 4.0f);
    zahl("minus", "-3", -3.0f);
    zahl("plus", "+4", 4.0f);
    zahl("no whole digits", ",5", 0.5f);
    zahl("no fraction digits", "5,", 5.0f);
    zahl("grouped thousand", "1.000", 1000.0f);
    // The grouping point is accepted between any two digits, not only every third, so "12.5" reads
    // as 125.
    zahl("grouping point between any digits", "12.5", 125.0f);
    zahl("grouped with fraction", "-1.234,75", -1234.75f);
    zahl("nearest single", "4,885", 4.885f);
    zahl("nearest single of a tenth", "0,1", 0.1f);
    // 16777217 is 2^24 + 1, exactly halfway between the singles 2^24 and 2^24 + 2, and the tie
    // goes to the even mantissa, 16777216.
    zahl("whole number between singles goes to even", "16777217", 16777216.0f);
    // 1 + 2^-24 + 1e-26: rounding to double first would give the halfway
    // value 1 + 2^-24 and then 1; the nearest single is 1 + 2^-23.
    zahl("no double rounding", "1,00000005960464477539062501", 1.00000011920928955078125f);
    zahl("negative zero", "-0,0", -0.0f);
    zahl("largest single", "340282346638528859811704183484516925440",
         std::numeric_limits<float>::max());
    // This is one below the midpoint between the largest single and 2^128, so it rounds down; the
    // midpoint itself in the zuGross row rounds up out of range.
    zahl("just below overflow rounds to largest single",
         "340.282.356.779.733.661.637.539.395.458.142.568.447", std::numeric_limits<float>::max());
    zahl("smallest subnormal", "0," + nullen(44) + "14", std::numeric_limits<float>::denorm_min());
    // 1e-50 is below half of the smallest subnormal (about 1.4e-45), so it rounds to zero.
    zahl("underflow to zero", "0," + nullen(49) + "1", 0.0f);
    // The sign survives underflow even with 400 zeros, giving -0.0f rather than +0.0f.
    zahl("underflow to negative zero", "-0," + nullen(400) + "1", -0.0f);

    keineZahl("empty", "");
    keineZahl("blanks only", "   ");
    keineZahl("unit after number", "12,5 L");
    keineZahl("letters", "abc");
    keineZahl("two decimal commas", "1,2,3");
    keineZahl("lone decimal comma", ",");
    keineZahl("lone sign", "-");
    keineZahl("grouping point before digits", ".5");
    keineZahl("grouping point at the end", "1.");
    keineZahl("two grouping points", "1..000");
    keineZahl("grouping point in fraction", "1,000.5");
    keineZahl("two signs", "+-1");
    keineZahl("sign after number", "5-");
    keineZahl("blank inside", "1 2");
    // Exponents are refused when reading, although TextAusZahl writes them for large values
    // ("1E+07" below).
    keineZahl("exponent", "1,5E3");
    keineZahl("currency", "5 \u20AC");
    keineZahl("parentheses", "(5)");
    keineZahl("tab inside", "1\t5");
    keineZahl("line break inside", "1\n5");
    keineZahl("no-break space inside", "1\u00A05");
    keineZahl("white space only", " \t\r\n\u00A0");

    zuGross("halfway above largest single", "340282356779733661637539395458142568448");
    zuGross("far beyond single range", "-400.000.000.000.000.000.000.000.000.000.000.000.000");

    // English settings: decimal point, grouping comma.
    zahl("english decimal point", "-0.25", -0.25f, Englisch);
    zahl("english grouped", "1,000.5", 1000.5f, Englisch);
    zahl("english grouping comma between digits", "12,5", 125.0f, Englisch);
    zahl("english no whole digits", ".5", 0.5f, Englisch);
    keineZahl("english two decimal points", "1.2.3", Englisch);
    keineZahl("english grouping comma before digits", ",5", Englisch);

    // Separators of more than one byte.
    zahl("no-break space groups", "1\u00A0000,5", 1000.5f, GeschuetztesLeerzeichen);
    zahl("no-break space groups inside, white space at the ends", "\u00A01\u00A0000,5\u00A0",
         1000.5f, GeschuetztesLeerzeichen);
    keineZahl("plain blank does not group", "1 000", GeschuetztesLeerzeichen);
    keineZahl("two no-break spaces", "1\u00A0\u00A0000", GeschuetztesLeerzeichen);
    // The literal is split so the hex escape ends after C2; in "\xC2000" the escape would swallow
    // the following digits.
    keineZahl("half a no-break space",
              "1\xC2"
              "000",
              GeschuetztesLeerzeichen);
    zahl("arabic separators", "1\u066C234\u066B5", 1234.5f, Arabisch);
}

// IstZahl and ZahlAusText are checked independently against their own columns.
void TestZahlentext::readsNumbers() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, dezimal);
    QFETCH(QByteArray, gruppe);
    QFETCH(bool, istZahl);
    QFETCH(bool, lesbar);
    QFETCH(float, wert);
    const Zahlenformat format{dezimal.toStdString(), gruppe.toStdString()};

    QCOMPARE(dosalix::IstZahl(text.toStdString(), format), istZahl);
    const std::optional<float> gelesen = dosalix::ZahlAusText(text.toStdString(), format);
    QCOMPARE(gelesen.has_value(), lesbar);
    // QCOMPARE returns from the slot on failure, so *gelesen is reached only when a value is
    // present.
    if (lesbar) {
        QVERIFY2(genauGleich(*gelesen, wert), beschreibe(*gelesen, wert).constData());
    }
}

// Rows carry only the decimal separator; the expected texts never contain grouping (1234.5 gives
// "1234,5").
void TestZahlentext::writesNumbers_data() {
    QTest::addColumn<float>("zahl");
    QTest::addColumn<QByteArray>("dezimal");
    QTest::addColumn<QByteArray>("text");

    const auto zeile = [](const char* name, float zahl, const QByteArray& text,
                          const Zahlenformat& f = Deutsch) {
        QTest::newRow(name) << zahl << QByteArray(f.dezimal.c_str()) << text;
    };
    constexpr float unendlich = std::numeric_limits<float>::infinity();

    zeile("half", 0.5f, "0,5");
    zeile("whole number", 9.0f, "9");
    zeile("hundred", 100.0f, "100");
    zeile("three point zero", 3.0f, "3");
    zeile("one decimal", 18.2f, "18,2");
    zeile("negative below one", -0.1f, "-0,1");
    zeile("negative", -19.9f, "-19,9");
    zeile("no grouping", 1234.5f, "1234,5");
    // Seven significant digits: 1/3 gives 0,3333333, and 2/3 on the next row rounds its seventh
    // digit up.
    zeile("seven digits of a third", 1.0f / 3.0f, "0,3333333");
    zeile("seventh digit rounded", 2.0f / 3.0f, "0,6666667");
    zeile("rounding carries to a new digit", 0.099999999f, "0,1");
    zeile("tenth held inexactly", 0.1f, "0,1");
    zeile("whole number with seven digits", 9999999.0f, "9999999");
    zeile("seven digits with fraction", 123456.7f, "123456,7");
    zeile("zero", 0.0f, "0");
    // Negative zero is written without its sign.
    zeile("negative zero", -0.0f, "0");
    zeile("small stays fixed", 0.00001f, "0,00001");
    // Small magnitudes stay in fixed notation, even at 1.4e-45 with 44 zeros, while 1e7 and above
    // switch to an exponent, as the rows below show.
    zeile("smallest subnormal stays fixed", std::numeric_limits<float>::denorm_min(),
          "0," + nullen(44) + "1401298");
    // The mantissa loses its trailing zeros, so 1e7 is "1E+07", not "1,000000E+07".
    zeile("ten million", 1e7f, "1E+07");
    zeile("eight digits", 12345678.0f, "1,234568E+07");
    zeile("negative eight digits", -12345678.0f, "-1,234568E+07");
    zeile("largest single", std::numeric_limits<float>::max(), "3,402823E+38");
    // Infinity and NaN both show as "-".
    zeile("infinity", unendlich, "-");
    zeile("not a number", std::numeric_limits<float>::quiet_NaN(), "-");
    zeile("english decimal point", 1234.5f, "1234.5", Englisch);
    zeile("english exponent", 12345678.0f, "1.234568E+07", Englisch);
    zeile("arabic decimal separator", -0.25f, "-0\u066B25", Arabisch);
}

void TestZahlentext::writesNumbers() {
    QFETCH(float, zahl);
    QFETCH(QByteArray, dezimal);
    QFETCH(QByteArray, text);

    // The grouping separator is fixed to "." for every row, even the English ones where it equals
    // the decimal point.
    const std::string geschrieben = dosalix::TextAusZahl(zahl, {dezimal.toStdString(), "."});
    QCOMPARE(QByteArray::fromStdString(geschrieben), text);
}

// Runden rounds to d decimals and breaks ties toward even, judged on the single's exact value:
// 1.25 is exact and goes to 1,2, 0.125 goes to 0,12, and 9.375 is above the half of 9,3|75 and
// goes to 9,4.
void TestZahlentext::roundsHalvesToEven_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("d");
    QTest::addColumn<float>("gerundet");

    QTest::newRow("1.25 to 1") << 1.25f << 1 << 1.2f;
    QTest::newRow("12.25 to 1") << 12.25f << 1 << 12.2f;
    QTest::newRow("9.375 to 1") << 9.375f << 1 << 9.4f;
    // 1.35f is held as 1.3500000238..., just above the half, so it rounds up, unlike 2.35f below.
    QTest::newRow("1.35 to 1") << 1.35f << 1 << 1.4f;
    QTest::newRow("2.5 to 0") << 2.5f << 0 << 2.0f;
    QTest::newRow("3.5 to 0") << 3.5f << 0 << 4.0f;
    QTest::newRow("12.5 to 0") << 12.5f << 0 << 12.0f;
    QTest::newRow("-1.25 to 1") << -1.25f << 1 << -1.2f;
    QTest::newRow("0.46 to 1") << 0.46f << 1 << 0.5f;
    QTest::newRow("0.44 to 1") << 0.44f << 1 << 0.4f;
    QTest::newRow("20 to 0 on the grid") << 20.0f << 0 << 20.0f;
    // 2.35 is held as 2.3499999..., below the half.
    QTest::newRow("2.35 to 1 held below half") << 2.35f << 1 << 2.3f;
    QTest::newRow("0.125 to 2") << 0.125f << 2 << 0.12f;
    // Rounding a small negative value to zero keeps the sign.
    QTest::newRow("-0.04 to 1 gives negative zero") << -0.04f << 1 << -0.0f;
}

void TestZahlentext::roundsHalvesToEven() {
    QFETCH(float, x);
    QFETCH(int, d);
    QFETCH(float, gerundet);

    const float ergebnis = dosalix::Runden(x, d);
    // genauGleich is used here as well, so the -0.0f row fails if the sign is lost.
    QVERIFY2(genauGleich(ergebnis, gerundet), beschreibe(ergebnis, gerundet).constData());
}

// No QApplication is created; these tests use no widgets.
QTEST_APPLESS_MAIN(TestZahlentext)
#include "tst_zahlentext.moc"
