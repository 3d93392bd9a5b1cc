"""Starts the real programs: the game on a virtual X display, and tank-replay through its pipes."""

import itertools
import json
import os
import resource
import shutil
import signal
import stat
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(os.environ["TANK_BIN"])
PACKAGE = Path(os.environ["TANK_PACKAGE"])
PATIENCE = 300  # Seconds; only a failing test ever waits that long.


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "tank"
        self.progress = self.data / "vrdata.qvd"
        unwanted = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}
        self.env = {name: value for name, value in os.environ.items() if name not in unwanted}
        self.env.update(XDG_DATA_HOME=str(self.folder), SDL_AUDIODRIVER="dummy")

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def run_program(self, name, *arguments, script=""):
        return subprocess.run([BIN / name, *arguments], env=self.env, input=script, text=True,
                              capture_output=True, timeout=PATIENCE)

    def assert_refused(self, result, naming):
        self.assertGreater(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(naming, result.stderr)


class DisplayTest(ProgramTest):
    WIDTH, HEIGHT = 800, 600

    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{self.WIDTH}x{self.HEIGHT}x24",
                            "-noreset", "-fbdir", self.folder, stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def colours_on_screen(self):
        """The server keeps its screen in an XWD file, whose pixels come last."""
        screen = (self.folder / "Xvfb_screen0").read_bytes()
        return len(set(memoryview(screen[-self.WIDTH * self.HEIGHT * 4:]).cast("I")))

    def until(self, done, goal, step=lambda: None):
        """Repeats the step until the goal is reached, however slowly the machine runs the game."""
        deadline = time.monotonic() + PATIENCE
        while not done():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {goal}")
            step()
            time.sleep(0.05)

    def send(self, events):
        subprocess.run(["xdotool", *events], env=self.env, check=True, timeout=PATIENCE)

    def assert_running(self, game):
        self.assertIsNone(game.poll(), "the game ended by itself")

    def start_game(self, *arguments, program=BIN / "tank", **options):
        self.until(lambda: self.colours_on_screen() == 1, "an empty screen")
        game = self.start(program, *arguments, **options)
        self.until(lambda: self.colours_on_screen() >= 200, "a picture", lambda: self.assert_running(game))
        return game


class Window(DisplayTest):
    def test_shows_a_picture_and_ends_cleanly_on_sigterm(self):
        game = self.start_game()
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertTrue(self.progress.exists())

    def test_refuses_a_second_game_and_ends_cleanly_on_sigint(self):
        game = self.start_game()
        self.assert_refused(self.run_program("tank"), "already running")
        game.send_signal(signal.SIGINT)
        self.assertEqual(game.wait(PATIENCE), 0)


class Journey(DisplayTest):
    """The game ignores input while something slides or fades, so each step is one that can safely be repeated."""

    # On the game's own 1080 x 1920.
    FIELD = (540, 810)
    HQ_TAB = (108, 1867)
    FIRST_UPGRADE = (912, 1077)
    QUIT = (360, 817)

    def start_in_wide_window(self):
        """It fills the screen, so that every click has to find its way through the letterbox."""
        self.game = self.start_game("--size", f"{self.WIDTH}x{self.HEIGHT}")

    def click(self, point):
        scale = self.HEIGHT / 1920
        x, y = self.WIDTH / 2 + (point[0] - 540) * scale, point[1] * scale
        return ["mousemove", str(round(x)), str(round(y)), "mousedown", "1", "mouseup", "1"]

    def saved(self):
        """What a game would find in the progress file now."""
        copy = self.folder / "copy"
        copy.mkdir(exist_ok=True)
        shutil.copy(self.progress, copy)
        return json.loads(self.run_program("tank-replay", "--data-dir", copy, "-", script="state\n").stdout)

    def play_until(self, reached, goal, *points):
        def step():
            self.assert_running(self.game)
            self.send([event for point in points for event in self.click(point)])

        self.until(lambda: reached(self.saved()), goal, step)

    def quit_through_the_exit_popup(self):
        self.until(lambda: self.game.poll() is not None, "the game to end",
                   lambda: self.send(["key", "Escape", *self.click(self.QUIT)]))
        self.assertEqual(self.game.returncode, 0)

    def test_a_new_player_fights_buys_quits_and_finds_the_progress_again(self):
        def enemy(state):
            return state["stage"], state["wave"]

        self.start_in_wide_window()
        new = self.saved()
        self.play_until(lambda state: state["tutorialDone"], "the end of the tutorial", self.FIELD)
        self.play_until(lambda state: state["gold"] > new["gold"] and enemy(state) > enemy(new), "a kill",
                        self.FIELD)
        self.play_until(lambda state: state["hqLevels"][0] > new["hqLevels"][0], "a purchase",
                        self.FIELD, self.FIRST_UPGRADE, self.HQ_TAB)
        self.quit_through_the_exit_popup()
        left = self.saved()

        self.start_in_wide_window()
        self.play_until(lambda state: state["gold"] > left["gold"], "a kill after the restart", self.FIELD)
        self.quit_through_the_exit_popup()
        found = self.saved()
        self.assertEqual(found["hqLevels"], left["hqLevels"])
        self.assertGreaterEqual(enemy(found), enemy(left))


class Installed(DisplayTest):
    def test_runs_from_any_directory_on_its_own_package(self):
        prefix = self.folder / "prefix"
        subprocess.run([os.environ["TANK_CMAKE"], "--install", BIN.parent, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        moved = prefix.rename(self.folder / "my games")
        link = self.folder / "shortcut"
        link.symlink_to(moved / "bin/tank")

        game = self.start_game(program=link, cwd="/", stderr=subprocess.PIPE)
        game.terminate()
        complaints = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0)
        self.assertNotIn("cannot", complaints)


class DataFolder(DisplayTest):
    FIELD = (400, 250)  # Where the battle field lies in a window of the screen's size.

    def card_on_screen(self):
        """A card's button is rows of one bright orange each, which nothing of the dimmed game can be."""
        screen = (self.folder / "Xvfb_screen0").read_bytes()
        pixels = memoryview(screen[-self.WIDTH * self.HEIGHT * 4:]).cast("I")

        def is_button(colour, run):
            red, green, blue = colour >> 16 & 255, colour >> 8 & 255, colour & 255
            return red > 0xC0 and 0x60 < green < 0xB0 and blue < 0x50 and len(list(run)) >= 40

        rows = (pixels[top:top + self.WIDTH] for top in range(0, len(pixels), self.WIDTH))
        return sum(any(itertools.starmap(is_button, itertools.groupby(row))) for row in rows) >= 10

    def one_line_at_the_end(self, game):
        """Ends the game, and gives the one line that it said; a sanitizer's summary may follow."""
        game.terminate()
        complaints = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0)
        said = [line for line in complaints.splitlines() if line.startswith("tank: ")]
        self.assertEqual(len(said), 1, complaints)
        return said[0]

    def test_sets_aside_a_progress_file_too_large_to_be_one(self):
        self.data.mkdir()
        self.progress.touch()
        os.truncate(self.progress, 1 << 40)  # A hole, which takes no room.
        game = self.start_game(stderr=subprocess.PIPE)
        refused = self.data / "vrdata.qvd.refused"
        self.assertIn(str(refused), self.one_line_at_the_end(game))
        self.assertEqual(refused.stat().st_size, 1 << 40)
        self.assertEqual(self.progress.stat().st_size, 1613)

    def test_says_in_the_window_that_the_progress_could_not_be_read_and_keeps_a_link_one(self):
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        self.data.mkdir()
        for linked in (False, True):
            with self.subTest(linked=linked):
                kept = elsewhere / "mine.qvd" if linked else self.progress
                kept.write_bytes(b"damaged")
                if linked:
                    self.progress.symlink_to(kept)
                game = self.start_game("--size", f"{self.WIDTH}x{self.HEIGHT}", stderr=subprocess.PIPE)
                self.until(self.card_on_screen, "the card that says so", lambda: self.assert_running(game))
                aside = kept.with_name(kept.name + ".refused")
                self.assertIn(str(aside), self.one_line_at_the_end(game))
                self.assertEqual(aside.read_bytes(), b"damaged")
                self.assertEqual(self.progress.is_symlink(), linked)
                self.assertEqual(kept.stat().st_size, 1613)
                self.progress.unlink()

    def test_names_where_it_set_a_progress_aside_in_full_and_as_it_is(self):
        odd = os.fsdecode(b"line\nbreak\ttab\xff")
        (self.folder / odd).mkdir()
        (self.folder / odd / "vrdata.qvd").write_bytes(b"damaged")
        game = self.start_game("--data-dir", odd, cwd=self.folder, stderr=subprocess.PIPE)
        shown = f"{self.folder}/line\\nbreak\\ttab\\xff/vrdata.qvd.refused"
        self.assertTrue(self.one_line_at_the_end(game).endswith(shown))
        self.assertEqual((self.folder / odd / "vrdata.qvd.refused").read_bytes(), b"damaged")

    def test_refuses_a_damaged_progress_that_it_cannot_set_aside_in_a_folder_of_the_longest_path(self):
        # Room for the progress's name, but not for the name of a copy set aside.
        longest = os.pathconf("/", "PC_PATH_MAX") - 1
        deep = str(self.folder / "deep")
        while len(deep) < longest - len("/vrdata.qvd.refused"):
            deep += "/" + "d" * min(200, longest - len("/vrdata.qvd.refused") - len(deep))
        os.makedirs(deep)
        progress = Path(deep) / "vrdata.qvd"
        progress.write_bytes(b"damaged")
        self.assertLessEqual(len(str(progress)), longest)
        result = self.run_program("tank", "--data-dir", deep)
        self.assertGreater(result.returncode, 0)
        said = [line for line in result.stderr.splitlines() if line.startswith("tank: ")]  # Not a sanitizer's.
        self.assertEqual(len(said), 1, result.stderr)
        self.assertIn("cannot be set aside", said[0])
        self.assertEqual(progress.read_bytes(), b"damaged")

    def test_a_fifo_put_in_place_of_the_progress_never_holds_up_the_game(self):
        game = self.start_game()
        self.addCleanup(game.kill)  # Blocked, it could not even hear SIGTERM.
        self.progress.unlink()
        os.mkfifo(self.progress)
        # Hidden, the game makes sure of what it saved.
        window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)], env=self.env,
                                capture_output=True, text=True, check=True, timeout=PATIENCE).stdout.split()
        self.send(["windowunmap", "--sync", window[0], "sleep", "1"])
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertTrue(stat.S_ISFIFO(self.progress.lstat().st_mode))

    def test_plays_on_with_the_card_when_nobody_reads_what_it_says(self):
        (self.data / "vrdata.qvd.tmp/kept").mkdir(parents=True)
        reader, writer = os.pipe()
        os.close(reader)
        game = self.start_game("--size", f"{self.WIDTH}x{self.HEIGHT}", stderr=writer)
        os.close(writer)
        self.until(self.card_on_screen, "the card that says so", lambda: self.assert_running(game))
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_says_once_in_the_window_that_it_cannot_save_and_plays_on(self):
        # Not even root can save where a folder that holds something takes the draft's name.
        (self.data / "vrdata.qvd.tmp/kept").mkdir(parents=True)
        game = self.start_game("--size", f"{self.WIDTH}x{self.HEIGHT}", stderr=subprocess.PIPE)
        self.until(self.card_on_screen, "the card that says so", lambda: self.assert_running(game))
        self.send(["key", "Escape"])
        self.until(lambda: not self.card_on_screen(), "the card to close")
        # Through the opening and into the tutorial, which saves at every step.
        for _ in range(40):
            self.send(["mousemove", *map(str, self.FIELD), "click", "1", "sleep", "0.1"])
            self.assertFalse(self.card_on_screen(), "the card came back")
        self.assert_running(game)

        self.assertIn(f"cannot save the progress to {self.progress}", self.one_line_at_the_end(game))


    def test_a_limit_on_the_size_of_files_fails_the_save_and_plays_on(self):
        def limited():
            resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))  # Less than a progress file.

        game = self.start_game("--size", f"{self.WIDTH}x{self.HEIGHT}", stderr=subprocess.PIPE,
                               preexec_fn=limited)
        self.until(self.card_on_screen, "the card that says so", lambda: self.assert_running(game))
        self.assertIn(f"cannot save the progress to {self.progress}", self.one_line_at_the_end(game))
        self.assertFalse(self.progress.exists() or self.progress.with_name("vrdata.qvd.tmp").exists())


class BadStart(ProgramTest):
    def package_without(self, table):
        package = self.folder / f"without-{len(table)}"
        for part in ("Data", "Fonts"):
            shutil.copytree(PACKAGE / part, package / part, ignore=shutil.ignore_patterns(table))
        return package

    def test_says_why_in_one_line_and_leaves_the_progress_alone(self):
        cases = [
            (["--fast"], "--fast"),
            (["--lang", "xx"], "--lang"),
            (["--size", "540"], "--size"),
            (["--size", "8193x960"], "from 64 to 8192"),
            ([], "display"),
            (["--package", self.folder / "nowhere"], "nowhere"),
            (["--data-dir", "/dev/null/tank"], "/dev/null/tank"),
            (["--data-dir", ""], "--data-dir"),
        ]
        for table in ("research.xml", "string_kr.xml", "tank_18030_growth.xml"):
            cases.append((["--package", self.package_without(table)], table))
        cut = self.package_without("")
        research = cut / "Data/research.xml"
        whole = research.read_bytes()
        research.write_bytes(whole[:len(whole) // 2])
        cases.append((["--package", cut], "research.xml"))
        for arguments, naming in cases:
            with self.subTest(naming):
                self.assert_refused(self.run_program("tank", *arguments), naming)
                self.assertFalse(self.progress.exists())


class Replay(ProgramTest):
    def replay(self, script, *options):
        result = self.run_program("tank-replay", "--data-dir", self.data, *options, "-", script=script)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def test_reports_the_state_the_sprites_and_the_calls(self):
        logo, sprites, calls, no_calls, battle = self.replay(
            "frames 12  # past the fade\n\nstate\nsprites\ncalls\ncalls\nframes 1500\nstate\n", "--lang", "ko")
        self.assertEqual((logo["screenId"], logo["ended"], logo["stage"], logo["musicOff"]), (0, 0, 1, 0))
        self.assertNotIn("popupId", logo)
        self.assertLessEqual({"", "Texture/Logo/title_logo1.qvi"}, {sprite["name"] for sprite in sprites})
        self.assertIn(["setStringSize", 64], calls)
        self.assertIn(["gameServicesSignIn"], calls)
        self.assertEqual(no_calls, [])
        self.assertEqual((battle["screenId"], battle["loading"]), (2, 0))

    def test_an_answer_overrules_the_host_until_it_is_given_back(self):
        def texts_in_opening(script):
            (sprites,) = self.replay(script + "frames 80\nsprites\n")
            return sum(sprite["name"] == "" for sprite in sprites)

        self.assertEqual(texts_in_opening("answer getImageTextLength 0\n"), 0)
        self.assertEqual(texts_in_opening("answer getImageTextLength 0\nanswer getImageTextLength -\n"), 1)

    def test_a_shot_is_the_frame_at_the_size_of_the_window(self):
        dark, lit = self.folder / "dark.png", self.folder / "lit.png"
        self.replay(f"frames 1\nshot {dark}\nframes 11\nshot {lit}\n", "--size", "720x1280")
        self.assertEqual(struct.unpack(">II", lit.read_bytes()[16:24]), (720, 1280))
        self.assertGreater(lit.stat().st_size, 2 * dark.stat().st_size)

    def test_answers_each_line_while_the_pipe_is_open(self):
        replay = self.start(BIN / "tank-replay", "--data-dir", self.data, "-",
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        print("frames 36\nstate", file=replay.stdin, flush=True)
        self.assertEqual(json.loads(replay.stdout.readline())["screenId"], 1)

    def test_takes_a_clock_only_among_the_moments_that_a_save_keeps(self):
        latest = (1 << 62) - 2  # Half the range of the clock, with room to read stamps against it.
        for clock in (1, latest):
            with self.subTest(clock):
                (state,) = self.replay("frames 1500\nstate\n", "--clock", str(clock))
                self.assertEqual(state["screenId"], 2)
        for clock in (0, -1, latest + 1, (1 << 63) - 1):
            with self.subTest(clock):
                result = self.run_program("tank-replay", "--data-dir", self.data, f"--clock={clock}", "-")
                self.assert_refused(result, f"from 1 to {latest} ms")
                self.assertEqual(result.returncode, 2)

    def test_names_the_line_that_it_cannot_read(self):
        for line in ("jump", "frames", "frames -1", "frames 2x", "tap 1", "tap 1 nan", "back 1", "answer a b"):
            with self.subTest(line):
                result = self.run_program("tank-replay", "--data-dir", self.data, "-", script=f"# first\n{line}\n")
                self.assert_refused(result, "line 2")
                self.assertEqual(result.returncode, 2)


if __name__ == "__main__":
    unittest.main()
