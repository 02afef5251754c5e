/*
 * Turns actions into one-line failure-report wording and carries them out through a Bediener's
 * virtual primitives. The list overload numbers each action's wording from 1. fuehreAus breaks
 * words and corrections into single keys and clicks, so the model and the driver each implement
 * only the primitives and see the same key sequence.
 */
#include "aktion.h"

#include "fensternamen.h"

#include <QStringList>

QString beschreibe(const Aktion& a) {
    switch (a.art) {
    case Art::Zeichen:
        return QStringLiteral("tippe '%1'").arg(a.text);
    case Art::Wort:
        return QStringLiteral("tippe \"%1\"").arg(a.text);
    case Art::Korrektur:
        return QStringLiteral("ersetze %1 durch \"%2\"").arg(Eingabefelder[a.feld], a.text);
    case Art::Ruecktaste:
        return QStringLiteral("Rücktaste");
    case Art::KlickFeld:
        return QStringLiteral("Klick in %1").arg(Eingabefelder[a.feld]);
    case Art::Enter:
        return a.ziffernblock ? QStringLiteral("Enter (Ziffernblock)") : QStringLiteral("Enter");
    case Art::Tab:
        return QStringLiteral("Tab");
    case Art::UmschaltTab:
        return QStringLiteral("Umschalt+Tab");
    case Art::KlickKnopf:
        return QStringLiteral("Klick %1").arg(a.text);
    case Art::Zugriffstaste:
        return QStringLiteral("Alt+%1").arg(a.text);
    case Art::KlickBild:
        return QStringLiteral("Klick %1").arg(a.text);
    }
    // Reached only when art holds a value outside the enumerators.
    return {};
}

QString beschreibe(const std::vector<Aktion>& liste) {
    QStringList zeilen;
    for (std::size_t i = 0; i < liste.size(); ++i)
        zeilen << QStringLiteral("  %1. %2").arg(i + 1).arg(beschreibe(liste[i]));
    return zeilen.join(QLatin1Char('\n'));
}

void Bediener::fuehreAus(const Aktion& a) {
    switch (a.art) {
    case Art::Zeichen:
        // Only the first character is typed, and the text must not be empty.
        tippe(a.text.at(0));
        break;
    case Art::Wort:
        tippeWort(a.text);
        break;
    case Art::Korrektur:
        klickeFeld(a.feld);
        // The click puts the cursor after the last character, so MaxLaenge Backspaces clear even a
        // full box before the word is typed.
        for (int i = 0; i < MaxLaenge; ++i)
            ruecktaste();
        tippeWort(a.text);
        break;
    case Art::Ruecktaste:
        ruecktaste();
        break;
    case Art::KlickFeld:
        klickeFeld(a.feld);
        break;
    case Art::Enter:
        enter(a.ziffernblock);
        break;
    case Art::Tab:
        tab(true);
        break;
    case Art::UmschaltTab:
        tab(false);
        break;
    case Art::KlickKnopf:
        klickeKnopf(a.text);
        break;
    case Art::Zugriffstaste:
        zugriffstaste(a.text);
        break;
    case Art::KlickBild:
        klickeBild(a.text);
        break;
    }
}

void Bediener::tippeWort(const QString& wort) {
    for (QChar c : wort)
        tippe(c);
}
