"""Kills tank-replay in mid-play, again and again, and starts it anew on the same directory."""

import itertools
import json
import os
import random
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

REPLAY = Path(os.environ["TANK_BIN"]) / "tank-replay"
KILLS = 200
# From one start to the next: longer than any life, and too short for the opening or for offline gold.
LIFE_MS = 55_000

THROUGH_THE_TUTORIAL = "frames 1500\n" + "back\nframes 30\n" * 3 + "frames 300\nstate\n"
# Says what it has loaded, and opens the HQ panel.
START = "state\nframes 120\ntap 108 1867\nframes 15\n"
FIGHT = "tap 540 600\nframes 1\n" * 10
UPGRADE = "tap 912 1077\n"
# Each flip of the notifications' switch is a save, so that many a kill falls into one.
FLIP_A_SWITCH = "tap 70 50\n" + "tap 877 295\n" * 10 + "tap 985 67\n"
ROUND = FIGHT + UPGRADE + FLIP_A_SWITCH + "state\n"


def achieved(state):
    """What can only grow in this game, and is saved the moment it does."""
    return state["stage"], state["hqLevels"][0], state["gems"]


class Kill(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = folder / "tank"
        self.script = folder / "script"
        self.script.write_text(START + ROUND * 1000)
        self.clock = itertools.count(1_700_000_000_000, LIFE_MS)

    def command(self, script):
        return [REPLAY, "--data-dir", self.data, "--clock", str(next(self.clock)), script]

    def play_to_the_end(self, script):
        result = subprocess.run(self.command("-"), input=script, text=True, capture_output=True, check=True)
        self.assertEqual(result.stderr, "")
        return json.loads(result.stdout)

    def play_until_killed(self, rounds, delay):
        """The state that the game started on, and the last that it lived to tell."""
        with subprocess.Popen(self.command(self.script), text=True,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as game:
            lines = [game.stdout.readline() for _ in range(1 + rounds)]
            time.sleep(delay)
            game.kill()
            lines += [line for line in game.stdout if line.endswith("\n")]
            self.assertEqual((game.wait(), game.stderr.read()), (-signal.SIGKILL, ""))
        return json.loads(lines[0]), json.loads(lines[-1])

    def assert_whole(self, loaded, last):
        self.assertEqual(list(self.data.glob("*.refused*")), [])
        for now, before in zip(achieved(loaded), achieved(last)):
            self.assertGreaterEqual(now, before, f"{achieved(last)} came back as {achieved(loaded)}")

    def test_always_restarts_on_whole_progress(self):
        dice = random.Random(1)
        first = last = self.play_to_the_end(THROUGH_THE_TUTORIAL)
        for _ in range(KILLS):
            loaded, reached = self.play_until_killed(dice.randint(1, 8), dice.uniform(0, 0.005))
            self.assert_whole(loaded, last)
            last = reached
        self.assert_whole(self.play_to_the_end("state\n"), last)

        # The taps have hit what they were aimed at.
        self.assertGreater(last["stage"], first["stage"])
        self.assertGreater(last["hqLevels"][0], first["hqLevels"][0])


if __name__ == "__main__":
    unittest.main()
