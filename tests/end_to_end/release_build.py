"""Runs a Release build of the real program: without a display it says so and stops; with one it starts,
its debug panel asks for the access code, and it quits cleanly when asked to.

Usage: xvfb-run -a -s "-screen 0 600x1100x24" python3 release_build.py <program>
"""

import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

import real_game

# In percent of the window: inside the corner where three quick releases open the debug panel.
PANEL_CORNER = 4, 4
PROMPT = "The debug panel asks for its access code"


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=60, text=True,
                          capture_output=True).stdout


def open_debug_panel(window):
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    x, y = (int(geometry[side]) * percent // 100 for side, percent in zip(("WIDTH", "HEIGHT"), PANEL_CORNER))
    xdotool("mousemove", "--window", window, x, y, "click", "--repeat", 3, "--delay", 150, 1)


def refuses_without_display(program, folder):
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER")}
    result = subprocess.run([program], env={**environment, "XDG_DATA_HOME": folder}, capture_output=True,
                            text=True, timeout=20)
    lines = (result.stdout + result.stderr).splitlines()
    assert result.returncode != 0, "the game ran without a display"
    assert len(lines) == 1 and "xvfb-run" in lines[0], f"not one line on what to do: {lines}"


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        refuses_without_display(program, folder)
        log = pathlib.Path(folder, "log")
        with log.open("w") as output:
            game = real_game.start(program, folder, output)
        try:
            window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Tarquen$").split()[0]
            # Clicks that come before the first frames are lost, so the gesture is repeated until it is seen.
            deadline = time.monotonic() + 60
            while PROMPT not in log.read_text():
                assert game.poll() is None, "the game stopped"
                assert time.monotonic() < deadline, "the debug panel never asked for its access code"
                open_debug_panel(window)
                time.sleep(2.5)
            game.send_signal(signal.SIGTERM)
            assert game.wait(30) == 0, "the game did not quit cleanly"
        finally:
            game.kill()
            print(log.read_text(), end="")
    print("The Release build refused to start without a display, started with one, asked for the debug "
          "panel's code and quit cleanly.")


if __name__ == "__main__":
    main(*sys.argv[1:])
