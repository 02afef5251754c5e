#!/usr/bin/python3
"""Walks Dosalix's accessibility tree through AT-SPI as a screen reader does.

Started by vorleser.sh inside a D-Bus session with the accessibility bus and
an X server, with the program and its main window's title. Starts the program,
finds its main window by that title, its entry boxes
(with their units), all buttons by their German names; types values
through the accessibility interface, presses "Berechnen" and reads the five
results with caption, value and unit; then ends the program through "Ende"
and the German "Ja" of the question. Every wait is bounded.
"""
import subprocess
import sys
import time

import pyatspi

programm, TITEL = sys.argv[1:3]


def fail(text):
    print("FEHLER: " + text, file=sys.stderr)
    sys.exit(1)


def warte(bedingung, was, sekunden=30, still=False):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        time.sleep(0.1)
    if still:
        return None
    fail("nach %d s nicht gefunden: %s" % (sekunden, was))


def knoten(wurzel):
    """Every accessible below wurzel, depth first."""
    stapel = [wurzel]
    while stapel:
        k = stapel.pop()
        if k is None:
            continue
        yield k
        try:
            stapel.extend(reversed([k.getChildAtIndex(i) for i in range(k.childCount)]))
        except Exception:
            pass


def mit_rolle(wurzel, rolle):
    return [k for k in knoten(wurzel) if k.getRole() == rolle]


prozess = subprocess.Popen([programm])
try:
    def anwendung():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "dosalix":
                return a
        return None

    app = warte(anwendung, "die Anwendung dosalix im AT-SPI-Baum")

    def hauptfenster():
        for k in knoten(app):
            if k.getRole() == pyatspi.ROLE_FRAME and k.name == TITEL:
                return k
        return None

    fenster = warte(hauptfenster, "das Hauptfenster")

    # The entry boxes in their order, named by the label above them, their unit
    # in the description.
    erwartet_felder = {
        "Gesamtmenge Kühlschierstoffbehälter": "Liter",
        "Benötigte Nachfüllmenge": "Liter",
        "Sollkonzentration": "Prozent",
        "Gemessene Istkonzentration": "Prozent",
    }
    felder = warte(lambda: [k for k in mit_rolle(fenster, pyatspi.ROLE_TEXT)
                            if k.name in erwartet_felder] or None, "die Eingabefelder")
    gefunden = {f.name: f for f in felder}
    if sorted(gefunden) != sorted(erwartet_felder):
        fail("Eingabefelder: %s" % sorted(gefunden))
    for name, einheit in erwartet_felder.items():
        if "Einheit: " + einheit not in gefunden[name].description:
            fail("%s ohne Einheit: %r" % (name, gefunden[name].description))

    knoepfe = {k.name: k for k in mit_rolle(fenster, pyatspi.ROLE_PUSH_BUTTON)}
    erwartet_knoepfe = {"Berechnen", "Auswertung der Berechung", "Löschen", "Drucken", "Ende",
                        "Info Korvex", "Impressum", "Produktführer"}
    if set(knoepfe) != erwartet_knoepfe:
        fail("Knöpfe: %s" % sorted(knoepfe))

    # Type the values as a screen reader user's tools do, and calculate.
    for name, wert in zip(erwartet_felder, ["100", "20", "5", "4"]):
        gefunden[name].queryEditableText().setTextContents(wert)
    drueckbar = knoepfe["Berechnen"].queryAction()
    drueckbar.doAction(0)

    erwartet_ergebnisse = {"Mischung 9 %", "Menge 20 L", "Benötigte Wassermenge 18,2 L",
                           "Benötigte Konzentratmenge 1,8 L",
                           "Durchschnittliche Anmischdauer 1,2 min"}

    def ergebnisse():
        namen = {k.name for k in mit_rolle(fenster, pyatspi.ROLE_LABEL)}
        return erwartet_ergebnisse <= namen

    if not warte(ergebnisse, "die fünf Ergebnisse mit Einheit", sekunden=30, still=True):
        fail("Ergebnisse: %s" % sorted(k.name for k in mit_rolle(fenster, pyatspi.ROLE_LABEL)))

    # The logo is a link.
    links = [k for k in knoten(fenster) if k.getRole() == pyatspi.ROLE_LINK]
    if [k.name for k in links] != ["Velmar-Logo"]:
        fail("Links: %s" % [k.name for k in links])

    # End through "Ende" and the German question.
    knoepfe["Ende"].queryAction().doAction(0)

    def ja():
        for k in knoten(app):
            if k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name == "Ja":
                return k
        return None

    warte(ja, "der Knopf \"Ja\" der Frage").queryAction().doAction(0)
    try:
        rc = prozess.wait(timeout=30)
    except subprocess.TimeoutExpired:
        fail("das Programm endet nicht nach \"Ja\"")
    if rc != 0:
        fail("Rückgabewert %d" % rc)
    print("ok: %d Eingabefelder, 5 Ergebnisse mit Einheit, %d Knöpfe, beendet"
          % (len(erwartet_felder), len(knoepfe)))
finally:
    if prozess.poll() is None:
        prozess.kill()
        prozess.wait()
