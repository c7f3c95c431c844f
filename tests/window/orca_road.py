#!/usr/bin/python3
"""Listens to the running program through the Orca screen reader while a
user walks the whole road by keys: every stop must be spoken with its name,
role and value, each name once, and every handler's result must be heard.
At the end F12 opens the event monitor, whose entries are heard, and F12
again returns to the window; F11 then opens the analysis window, heard at
its first button, and F11 again returns. Last, F9 in the monitor turns
Vorhersage on, and an arrow pressed in the main window is held: the box's
question is heard, a line is ticked by keys, and Enter runs the handler,
whose verdict is heard.

Orca runs without a voice on the private session bus this test is started
on, with its own temporary home and settings; the program starts after it,
so that Qt turns its accessibility on by itself, as on a user's desktop. The
keys are typed into the X server with xdotool.

Usage: orca_road.py PROGRAM  (needs a display and a D-Bus session bus)
       orca_road.py --transcript PROGRAM  prints what Orca says, checks nothing
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "Demonstrations-Software zur Anwendung  von Event-Handlern"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?$")


class Orca:
    """Orca and the program under it, each in its own process."""

    def __init__(self, program):
        self.root = tempfile.mkdtemp(prefix="orca-road-")
        env = dict(os.environ)
        for variable, folder in [("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                                 ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                                 ("XDG_RUNTIME_DIR", "runtime")]:
            path = os.path.join(self.root, folder)
            os.makedirs(path, mode=0o700)
            env[variable] = path
        # No speech server: Orca logs what it would say instead.
        env.update(GSETTINGS_BACKEND="memory",
                   SPEECHD_CMD=os.path.join(self.root, "no-speech-dispatcher"),
                   SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.root, "no-speechd"))
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.log = os.path.join(self.root, "orca.log")
        self.read = 0
        self.program = None
        self.orca = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "orca_silent.py"),
             os.path.join(self.root, "prefs"), self.log], env=env)
        try:
            self._wait_for("ORCA: Starting ATSPI registry", 60)
            self.read = len(self._text())  # Orca's own greeting is not the program's
            self.program = subprocess.Popen([program], env=dict(env, QT_QPA_PLATFORM="xcb"))
        except Exception:
            self.close()
            raise

    def _text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def _wait_for(self, marker, timeout):
        deadline = time.monotonic() + timeout
        while marker not in self._text():
            if time.monotonic() > deadline or self.orca.poll() is not None:
                raise RuntimeError(f"Orca did not get to '{marker}'")
            time.sleep(0.2)

    def heard(self, timeout=15.0, quiet=2.0):
        """What Orca says from now until it has been quiet for a while."""
        deadline = time.monotonic() + timeout
        size, changed = len(self._text()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            text = self._text()
            if len(text) != size:
                size, changed = len(text), time.monotonic()
            elif time.monotonic() - changed > quiet and self._spoken(text):
                break
        text = self._text()
        spoken = self._spoken(text)
        self.read = len(text)
        return spoken

    def _spoken(self, text):
        lines = text[self.read:].splitlines()
        return [m.group(1) for m in map(SPOKEN.match, (l.split(" - ", 1)[-1] for l in lines)) if m]

    def press(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--delay", "150", key], check=True)
        return self.heard()

    def close(self, keep_log=None):
        if keep_log:
            shutil.copy(self.log, keep_log)
        for process in (p for p in (self.program, self.orca) if p is not None):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.root, ignore_errors=True)


# The road, stop by stop: the keys typed there, what Orca must say in this
# order (each a pattern for one whole utterance), and the names that must be
# said exactly once at that stop.
B = "Fünfer-Gruppen schalten push button."
ROAD = [
    ("start", [], [TITLE + " frame.", "Eingabe-Parameter panel.", "Eingabetext text.",
                   "Ein Ritter, der sein Schwert vergaß,"], [TITLE, "Eingabetext"]),
    ("direction", ["Tab"], ["Arbeitsrichtung panel.", "Encrypt.", "selected radio button"],
     ["Arbeitsrichtung", "Encrypt"]),
    ("clean button", ["Tab"], ["Bereinigen push button."], ["Bereinigen"]),
    # The clean button disables itself: the focus goes on to the action
    # button, and the cleaned length is announced.
    ("clean", ["space"], ["Encrypt push button.", "notification Länge bereinigter Text 326."],
     ["Encrypt", "Länge bereinigter Text"]),
    ("encrypt", ["space"], ["Ausgabe-Parameter panel.", B,
                            "Schaltet den Ausgabetext zwischen Block und Fünfer-Gruppen.",
                            "notification Ausgabetext FJOSJUUFSEFSTFJ[A-Z]+…"],
     [B, "notification Ausgabetext"]),
    ("groups", ["space"], ["notification Blocktext.",
                           "notification Ausgabetext FJOSJ UUFSE FSTFJ [A-Z ]+…"],
     ["Blocktext", "Ausgabetext"]),
    ("reset button", ["shift+Tab"], ["Wiederholen push button."], ["Wiederholen"]),
    ("output", ["shift+Tab"], ["Ausgabetext text.", "FJOSJ UUFSE [A-Z ]+\\."], ["Ausgabetext"]),
    ("middle groups", ["shift+Tab"], ["Zwischenparameter panel.", B,
                                      "Schaltet den bereinigten Text zwischen Block und "
                                      "Fünfer-Gruppen."], [B]),
    ("cleaned text", ["shift+Tab"], ["Bereinigter Text text.", "EINRITTERDERSEIN[A-Z]+\\."],
     ["Bereinigter Text"]),
    # Each row is read as its plain and its cipher letter.
    ("grid", ["shift+Tab"], ["Eingabe-Parameter panel.", "Substitutionsalphabet.",
                             "table with 26 rows 2 columns\\.?", "A.", "B."],
     ["Substitutionsalphabet"]),
    ("next row", ["Down"], ["B.", "C."], []),
    # Where am I: the row's header is its plain letter, not a row number.
    ("where am I", ["KP_Enter"], ["table.", "Cipher.", "B.", "table cell.", "C.",
                                  "column 2 of 2 row 2 of 26."], ["Cipher"]),
    ("direction again", ["shift+Tab"], ["Arbeitsrichtung panel.", "Encrypt.",
                                        "selected radio button"], ["Arbeitsrichtung"]),
    ("decrypt", ["Down"], ["Decrypt.", "selected radio button",
                           "notification Länge bereinigter Text \\?"], ["Decrypt"]),
    ("clean button again", ["Tab"], ["Bereinigen push button."], ["Bereinigen"]),
    # The input is empty now: the warning is a dialog, read with its text.
    ("empty input", ["space"], ["alert Achtung.", "Die Eingabeseite darf nicht leer sein!",
                                "OK push button."], ["Die Eingabeseite darf nicht leer sein!"]),
    # The clean button had passed the focus on before it was enabled again.
    ("warning closed", ["Return"], [TITLE + " frame.", "Decrypt push button."], [TITLE]),
    ("direction from behind", ["shift+Tab"], ["Arbeitsrichtung panel.", "Decrypt.",
                                              "selected radio button"], ["Arbeitsrichtung"]),
    ("input", ["shift+Tab"], ["Eingabetext text."], ["Eingabetext"]),
    # The key is spoken as its letter, on the way in and on every step.
    ("key", ["shift+Tab"], ["Schlüsselbuchstabe B spin button."], ["Schlüsselbuchstabe"]),
    ("key up", ["Up"], ["C"], []),
    ("key up again", ["Up"], ["D"], []),
    ("close button", ["shift+Tab"], ["Schließen push button."], ["Schließen"]),
    # F12 opens the event monitor beside the window, in its list of entries,
    # at the newest entry, which is read: the key change just made.
    ("monitor", ["F12"], ["Ereignisanzeige\\.( frame\\.)?", "Ereignisse tree\\.?",
                          "UpDown1: Pfeil nach oben → TForm1\\.UpDown1Click.*"],
     ["Ereignisanzeige"]),
    # The entry before it, read in words; Enter opens it at its first change.
    ("earlier entry", ["Up"], ["UpDown1: Pfeil nach oben → TForm1\\.UpDown1Click.*"], []),
    ("entry opened", ["Return"], ["Edit1\\.Text: .*"], []),
    # F12 again: back in the main window where the user left it.
    ("back", ["F12"], [TITLE + " frame.", "Schließen push button."], [TITLE]),
    # F11 opens the analysis window, at its first button; F11 again returns.
    ("analysis", ["F11"],
     ["Kryptoanalyse frame.", "Ausgabetext übernehmen push button\\..*"], ["Kryptoanalyse"]),
    ("back from analysis", ["F11"], [TITLE + " frame.", "Schließen push button."], [TITLE]),
    # Vorhersage: F9 in the monitor holds the next event for a prediction.
    ("monitor for prediction", ["F12"], ["Ereignisanzeige\\.( frame\\.)?"], ["Ereignisanzeige"]),
    ("prediction on", ["F9"], ["notification Vorhersage an."], []),
    ("back for prediction", ["F12"], [TITLE + " frame.", "Schließen push button."], [TITLE]),
    ("key for prediction", ["Tab"], ["Schlüsselbuchstabe D spin button."], ["Schlüsselbuchstabe"]),
    # The arrow moves the key, and its handler waits: the box asks, in its
    # checklist.
    ("held arrow", ["Up"], ["E", "notification Vorhersage: UpDown1: Pfeil nach oben → "
                            "TForm1.UpDown1Click. Was wird sich ändern?",
                            "Was wird sich ändern? tree."], ["Pfeil nach oben"]),
    # Down past the status bar's first panel to its second, each line read
    # with whether it is ticked; Space ticks it, and that is heard.
    ("ticked", ["Down", "Down", "Down", "space"],
     ["notification StatusBar1\\.Panels\\[1\\]\\.Text: angekreuzt\\."], []),
    # Enter runs the handler back in the main window, at the key; the
    # verdict names what was missed.
    ("verdict", ["Return"], [TITLE + " frame.", "Schlüsselbuchstabe E spin button.",
                             "notification Vorhersage nicht ganz richtig: Edit1.Text: übersehen; "
                             "Edit2.Text: übersehen; StringGrid1.Cells: übersehen. "
                             "Vorhersagen: 0 von 1 richtig."], ["Vorhersagen: 0 von 1 richtig"]),
]


# Never said at any stop: a paint is a handler run the user did not set off.
NEVER = ["PaintBox1Paint"]


def check_stop(name, heard, expected, once):
    """Failures at one stop: what was not said in order, or said twice."""
    failures = []
    at = 0
    for pattern in expected:
        regex = re.compile(re.escape(pattern) if "\\" not in pattern and "[" not in pattern
                           else pattern)
        while at < len(heard) and not regex.fullmatch(heard[at]):
            at += 1
        if at == len(heard):
            failures.append(f"{name}: did not hear '{pattern}' (in order)")
            at = 0
        else:
            at += 1
    said = " | ".join(heard)
    for word in once:
        if said.count(word) != 1:
            failures.append(f"{name}: '{word}' said {said.count(word)} times")
    for word in NEVER:
        if word in said:
            failures.append(f"{name}: '{word}' said")
    for first, second in zip(heard, heard[1:]):
        if first == second:
            failures.append(f"{name}: '{first}' said twice in a row")
    return failures


def main():
    transcript = sys.argv[1] == "--transcript"
    try:
        import orca  # noqa: F401  (only whether it is there)
    except ImportError:
        print("Orca is missing: run scripts/install-deps.sh test", file=sys.stderr)
        return 1
    orca = Orca(sys.argv[-1])
    failures = []
    try:
        for name, keys, expected, once in ROAD:
            heard = orca.press(*keys) if keys else orca.heard(timeout=30)
            print(f"{name} ({' '.join(keys) or 'program started'}): {heard}")
            if not transcript:
                stop_failures = check_stop(name, heard, expected, once)
                for failure in stop_failures:
                    print("FAIL " + failure)
                failures += stop_failures
    finally:
        orca.close(keep_log="orca-road.log" if transcript else None)
    print(f"{len(ROAD)} stops, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
