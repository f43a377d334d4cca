"""Plays one level of the real program with real clicks, then kills it again and again.

Usage: xvfb-run -a -s "-screen 0 600x1100x24" python3 play_and_kill.py <program> [kills]
"""

import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import time

import real_game

# In percent of the window. Play and Next share a place.
PLAY_OR_NEXT = 50, 75
SWIM = 20, 88
RUN = 50, 88


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=60, text=True,
                          capture_output=True).stdout


class Window:
    def __init__(self):
        self.id = xdotool("search", "--sync", "--onlyvisible", "--name", "^Tarquen$").split()[0]
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.id).split())
        self.size = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def click(self, place):
        x, y = (side * percent // 100 for side, percent in zip(self.size, place))
        xdotool("mousemove", "--window", self.id, x, y, "click", 1)

    def click_until(self, places, condition, what):
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            for place in places:
                if condition():
                    return
                self.click(place)
                time.sleep(0.4)
        sys.exit(f"gave up waiting for {what}")


def play_one_level(program, home):
    log = home / "log"
    with log.open("w") as output:
        game = real_game.start(program, home, output)
    try:
        window = Window()
        events = lambda name: log.read_text().count(f"App event: {name}")
        window.click_until([PLAY_OR_NEXT], lambda: events("Level started") == 1, "the race")
        window.click_until([SWIM, RUN], lambda: events("Level finished") == 1, "the finish")
        window.click_until([PLAY_OR_NEXT], lambda: events("Level started") == 2, "the next level")
        # On a slow machine the last chunks of the payment come after the last coin.
        time.sleep(4)
        game.terminate()
        assert game.wait(30) == 0, "the game did not quit cleanly"
    finally:
        game.kill()
        print(log.read_text(), end="")
    assert real_game.read_progress(home) == (1, 50), real_game.read_progress(home)


def kill_at_random(program, home, kills):
    """Every other kill follows a request to quit closely, so that many fall into the writing of a save."""
    save = real_game.save_path(home)
    start = lambda: real_game.start(program, home, subprocess.DEVNULL, SDL_VIDEODRIVER="offscreen")

    def time_to_first_save(game):
        began, written = time.monotonic(), save.stat().st_mtime_ns
        while save.stat().st_mtime_ns == written:
            assert game.poll() is None and time.monotonic() < began + 60, "the game never saved"
            time.sleep(0.001)
        return time.monotonic() - began

    start_up = 0.5
    for kill in range(kills):
        game = start()
        try:
            if kill % 2 == 0:
                start_up = time_to_first_save(game)
                game.terminate()
                time.sleep(random.uniform(0, 0.1))
            else:
                time.sleep(random.uniform(0, 1.2 * start_up))
        finally:
            game.send_signal(signal.SIGKILL)
            game.wait()
        assert real_game.read_progress(home) == (1, 50), f"progress was lost at kill {kill}"
        assert not list(save.parent.glob(save.name + ".*")), f"a start refused the save before kill {kill}"


def main(program, kills="200"):
    with tempfile.TemporaryDirectory() as folder:
        play_one_level(program, pathlib.Path(folder))
        kill_at_random(program, pathlib.Path(folder), int(kills))
    print(f"Played a level with real clicks; its progress survived {kills} kills.")


if __name__ == "__main__":
    main(*sys.argv[1:])
