#!/usr/bin/python3
"""The built program on a screen of normal density and on one of twice the
density: on a virtual X display, the program's main window is 732 x 521
pixels; once the display's resources say 192 dots per inch, as a desktop
sets them for a dense screen, it is 1464 x 1042.

Usage: dense-screen.py PATH-OF-CORVELLE
"""

import os
import subprocess
import sys

from desktop import WAIT_LIMIT, fail, run, start_display


def window_size(processes, program):
    """The size of the program's main window, started afresh."""
    corvelle = processes.start("corvelle", [program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    search = subprocess.run(["timeout", str(WAIT_LIMIT), "xdotool", "search", "--sync",
                             "--onlyvisible", "--pid", str(corvelle.pid), "--name", "^Corvelle$"],
                            capture_output=True, text=True)
    if not search.stdout.split():
        fail("no window titled 'Corvelle' appeared")
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", search.stdout.split()[0]],
                              capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in geometry.split())
    corvelle.terminate()
    corvelle.wait()
    return int(values["WIDTH"]), int(values["HEIGHT"])


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]

    def check(processes):
        start_display(processes)
        for dpi, expected in ((None, (732, 521)), (192, (1464, 1042))):
            if dpi:
                # What xrdb does with a desktop's density setting.
                subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                                "RESOURCE_MANAGER", "Xft.dpi:\t%d\n" % dpi], check=True)
            size = window_size(processes, program)
            print("at %s dots per inch the window is %d x %d" % (dpi or "normal", *size))
            if size != expected:
                fail("expected %d x %d" % expected)

    return run(check)


if __name__ == "__main__":
    sys.exit(main())
