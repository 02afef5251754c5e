#pragma once

// What the user does in one step of the walk: a key, a word, a click.

#include <QString>

#include <vector>

// The characters an entry box takes.
inline constexpr int MaxLaenge = 6;

enum class Art {
    Zeichen,       // one character typed into whatever has the focus
    Wort,          // several characters typed one after the other
    Korrektur,     // click into an entry box, Backspace MaxLaenge times, type a word
    Ruecktaste,    // Backspace
    KlickFeld,     // mouse click at the right end of an entry box
    Enter,         // Return, or the keypad's Enter
    Tab,           // Tab
    UmschaltTab,   // Shift+Tab
    KlickKnopf,    // mouse click on a button
    Zugriffstaste, // Alt with a letter
    KlickBild,     // mouse click on Image1 or Image5
};

struct Aktion {
    Art art;
    QString text = {}; // characters, button or picture name, access letter
    int feld = -1;     // entry box of KlickFeld and Korrektur
    bool ziffernblock = false;
};

// Who carries actions out, one key or one click at a time: the model that
// predicts what they do, the driver that presses the keys on the real window.
class Bediener {
public:
    virtual ~Bediener() = default;

    // Carries the action out; a word is typed character by character, a
    // correction is a click, MaxLaenge Backspaces and a word.
    void fuehreAus(const Aktion& a);

protected:
    virtual void tippe(QChar zeichen) = 0;
    virtual void ruecktaste() = 0;
    virtual void klickeFeld(int feld) = 0;
    virtual void enter(bool ziffernblock) = 0;
    virtual void tab(bool vorwaerts) = 0;
    virtual void klickeKnopf(const QString& name) = 0;
    virtual void zugriffstaste(const QString& buchstabe) = 0;
    virtual void klickeBild(const QString& name) = 0;

private:
    void tippeWort(const QString& wort);
};

// One line for a failure report, in the user's words.
QString beschreibe(const Aktion& a);
// A numbered list, one action a line.
QString beschreibe(const std::vector<Aktion>& liste);
