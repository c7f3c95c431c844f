#!/usr/bin/python3
"""Runs the Orca screen reader without a voice: everything it would say goes
into its debug file as "SPEECH OUTPUT: '...'" lines.

Orca is started from its Python modules rather than its launcher, because the
launcher refuses to run beside any other Orca of the same user and, with
--replace, would end it; this one leaves every other Orca alone. Settings go
to PREFS_DIR, so the user's own are neither read nor changed.

Usage: orca_silent.py PREFS_DIR DEBUG_FILE  (needs a display and a session
bus; the caller keeps HOME and the XDG folders temporary and sets
GSETTINGS_BACKEND=memory and SPEECHD_CMD to a missing program, so that no
speech server is started)
"""
import sys


def main():
    prefs_dir, debug_file = sys.argv[1], sys.argv[2]
    from orca import debug
    # Information level is where the speech lines are; the all-levels flood
    # of event dumps is left out.
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w", buffering=1)

    from orca import orca
    manager = orca.getSettingsManager()
    # Keys are not echoed: what is heard is what the program gives.
    manager.activate(prefs_dir, {"enableKeyEcho": False})
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
