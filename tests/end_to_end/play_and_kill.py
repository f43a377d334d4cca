"""Plays one level of the real program with real clicks, then kills it again and again; then wins a level,
leaves the game on the win window by closing it or by sending it to the background and killing it, and
starts it twice.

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
# What the first level pays here, unlike any authored value, so that a payment made twice, or one that
# ignores the configuration, cannot pass.
REWARD = 37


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


def start_logged(program, home):
    real_game.configure_reward(home, REWARD)
    log = home / "log"
    with log.open("w") as output:
        return real_game.start(program, home, output), log


def race_to_the_finish(window, log):
    events = lambda name: log.read_text().count(f"App event: {name}")
    window.click_until([PLAY_OR_NEXT], lambda: events("Level started") == 1, "the race")
    window.click_until([SWIM, RUN], lambda: events("Level finished") == 1, "the finish")
    return events


def wait_for_a_save(game, save, written):
    """Gives the time it took."""
    began = time.monotonic()
    while not save.exists() or save.stat().st_mtime_ns == written:
        assert game.poll() is None and time.monotonic() < began + 60, "the game never saved"
        time.sleep(0.001)
    return time.monotonic() - began


def play_one_level(program, home):
    """Gives the progress it made: the next level, and the reward."""
    game, log = start_logged(program, home)
    try:
        window = Window()
        events = race_to_the_finish(window, log)
        window.click_until([PLAY_OR_NEXT], lambda: events("Level started") == 2, "the next level")
        # On a slow machine the last chunks of the payment come after the last coin.
        time.sleep(4)
        game.terminate()
        assert game.wait(30) == 0, "the game did not quit cleanly"
    finally:
        game.kill()
        print(log.read_text(), end="")
    progress = real_game.read_progress(home)
    assert progress == (1, REWARD), f"one level won and paid once: {progress}"
    return progress


def kill_at_random(program, home, kills, progress):
    """Every other kill follows a request to quit closely, so that many fall into the writing of a save."""
    save = real_game.save_path(home)
    start = lambda: real_game.start(program, home, subprocess.DEVNULL, SDL_VIDEODRIVER="offscreen")

    start_up = 0.5
    for kill in range(kills):
        written = save.stat().st_mtime_ns
        game = start()
        try:
            if kill % 2 == 0:
                start_up = wait_for_a_save(game, save, written)
                game.terminate()
                time.sleep(random.uniform(0, 0.1))
            else:
                time.sleep(random.uniform(0, 1.2 * start_up))
        finally:
            game.send_signal(signal.SIGKILL)
            game.wait()
        assert real_game.read_progress(home) == progress, f"progress was lost at kill {kill}"
        assert not list(save.parent.glob(save.name + ".*")), f"a start refused the save before kill {kill}"


def close(game, _window, _save):
    game.terminate()
    assert game.wait(30) == 0, "the game did not quit cleanly"


def send_to_background_and_kill(game, window, save):
    written = save.stat().st_mtime_ns
    # Hidden, the window loses the focus, as a phone's app does when another comes to the front.
    xdotool("windowunmap", window.id)
    wait_for_a_save(game, save, written)
    game.send_signal(signal.SIGKILL)
    game.wait()


def leave_on_the_win_window(program, home, leave):
    """The win is paid when the game starts again, and only then, and the next level is set."""
    save = real_game.save_path(home)
    game, log = start_logged(program, home)
    try:
        window = Window()
        race_to_the_finish(window, log)
        # The stars, the reward, the offer and Next are up by then.
        time.sleep(3)
        leave(game, window, save)
    finally:
        game.kill()
        game.wait()
    assert real_game.read_progress(home) == (0, 0), "the win was paid before the game was left"

    for start in range(2):
        written = save.stat().st_mtime_ns
        game = real_game.start(program, home, subprocess.DEVNULL)
        try:
            window = Window()
            wait_for_a_save(game, save, written)
            leave(game, window, save)
        finally:
            game.kill()
            game.wait()
        progress = real_game.read_progress(home)
        assert progress == (1, REWARD), f"{leave.__name__}, start {start + 1}: {progress}"


def main(program, kills="200"):
    with tempfile.TemporaryDirectory() as folder:
        progress = play_one_level(program, pathlib.Path(folder))
        kill_at_random(program, pathlib.Path(folder), int(kills), progress)
    for leave in close, send_to_background_and_kill:
        with tempfile.TemporaryDirectory() as folder:
            leave_on_the_win_window(program, pathlib.Path(folder), leave)
    print(f"Played a level with real clicks; its progress survived {kills} kills. A win left on its window, "
          "closed or sent to the background and killed, was paid once on the next start.")


if __name__ == "__main__":
    main(*sys.argv[1:])
