#!/usr/bin/python3
"""Reads the running program's accessibility tree over AT-SPI, as a screen
reader on Linux does, and checks that every control a keyboard user reaches
is there with its role and name, and that the key can be stepped through it.

Usage: atspi_tree.py PROGRAM  (needs a display and a D-Bus session bus)
"""
import os
import subprocess
import sys
import time

import pyatspi

TITLE = "Demonstrations-Software zur Anwendung  von Event-Handlern"

# (role, name) pairs that must be in the window, each at least this often.
EXPECTED = [
    (pyatspi.ROLE_PUSH_BUTTON, "Schließen", 1),
    (pyatspi.ROLE_PUSH_BUTTON, "Bereinigen", 1),
    (pyatspi.ROLE_PUSH_BUTTON, "Encrypt", 1),
    (pyatspi.ROLE_PUSH_BUTTON, "Fünfer-Gruppen schalten", 2),
    (pyatspi.ROLE_PUSH_BUTTON, "Wiederholen", 1),
    (pyatspi.ROLE_SPIN_BUTTON, "Schlüsselbuchstabe", 1),
    (pyatspi.ROLE_TEXT, "Eingabetext", 1),
    (pyatspi.ROLE_TEXT, "Bereinigter Text", 1),
    (pyatspi.ROLE_TEXT, "Ausgabetext", 1),
    (pyatspi.ROLE_TABLE, "Substitutionsalphabet", 1),
    (pyatspi.ROLE_RADIO_BUTTON, "Encrypt", 1),
    (pyatspi.ROLE_RADIO_BUTTON, "Decrypt", 1),
    (pyatspi.ROLE_STATUS_BAR, "Statusleiste", 1),
]

failures = []
passes = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    (passes if condition else failures).append(what)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find_window(pid, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                if app.get_process_id() != pid:
                    continue
            except Exception:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return window
        time.sleep(0.2)
    return None


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        window = find_window(program.pid)
        check(window is not None, "the window is on the accessibility bus")
        if window is None:
            return 1
        nodes = list(walk(window))
        found = {}
        for node in nodes:
            key = (node.getRole(), node.name)
            found[key] = found.get(key, 0) + 1
        for role, name, count in EXPECTED:
            check(found.get((role, name), 0) >= count,
                  f"{pyatspi.Atspi.Role.get_name(role)} '{name}' x{count}")

        spin = next(n for n in nodes if n.getRole() == pyatspi.ROLE_SPIN_BUTTON)
        value = spin.queryValue()
        check(value.currentValue == 66, f"key value 66 (is {value.currentValue})")
        check((value.minimumValue, value.maximumValue) == (66, 90), "key range 66..90")
        # Stepping the key as a screen reader user would: the window follows.
        value.currentValue = 67
        deadline = time.monotonic() + 5
        while True:
            texts = [n for n in walk(window)
                     if n.getRole() == pyatspi.ROLE_TEXT and n.name == "Schlüsselbuchstabe"]
            shown = [t.queryText().getText(0, -1) for t in texts]
            if "C" in shown or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        check("C" in shown, f"the key letter reads C after a step (reads {shown})")

        table = next(n for n in nodes if n.getRole() == pyatspi.ROLE_TABLE).queryTable()
        headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        check(headers == ["Plain", "Cipher"], f"column headers {headers}")
        check(table.nRows == 26, f"26 rows below the header (has {table.nRows})")
        check(table.getAccessibleAt(0, 0).name == "A", "first cell reads A")

        bar = next(n for n in walk(window) if n.getRole() == pyatspi.ROLE_STATUS_BAR)
        panels = [panel.name for panel in bar]
        check(panels[:4] == ["Aktueller Key", "67", "Arbeitsrichtung", "Encrypt"],
              f"status panels read {panels[:4]}")
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
    print(f"{len(passes)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
