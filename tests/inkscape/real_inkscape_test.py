"""The extension inside real Inkscape, headless under Xvfb: the example
label with its die selected, the example job's values in Inkscape's
preferences, gives the plate the command makes with the same values.

    /usr/bin/python3 real_inkscape_test.py BUILD SOURCE

Inkscape exits 0 with the file unchanged when the effect did not run (no
display, no .noprefs, a script that failed), and a script that writes to
stderr opens a modal dialog that never closes under Xvfb: so the script
runs through a wrapper that keeps its stderr and status in a log, every
run is bounded, and the test reads the plate that came out.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD, SOURCE = (os.path.abspath(arg) for arg in sys.argv[1:3])
sys.path.insert(0, os.path.join(SOURCE, "inkscape"))

from inkscape_profile import EXTENSION_ID, Profile, job_values  # noqa: E402

COMMAND = os.path.join(BUILD, "tessarion")
EXAMPLE = os.path.join(SOURCE, "examples", "orchard-label.svg")
EXAMPLE_JOB = os.path.join(SOURCE, "examples", "orchard-job.klw")
# Inkscape starts, runs the effect and saves in a few seconds.
BOUND_SECONDS = "120"


def run_command(*args):
    return subprocess.run([COMMAND, *args], capture_output=True, text=True, check=True).stdout


def without_names_inkscape_gave(inkscape, command):
    """Inkscape gives every element an id when it saves; the reader names
    art by its id.  Names the command's plate has must still be there."""
    if isinstance(inkscape, dict) and isinstance(command, dict):
        return {
            key: without_names_inkscape_gave(value, command.get(key))
            for key, value in inkscape.items()
            if key != "name" or "name" in command
        }
    if isinstance(inkscape, list) and isinstance(command, list) and len(inkscape) == len(command):
        return [without_names_inkscape_gave(a, b) for a, b in zip(inkscape, command)]
    return inkscape


def first_difference(a, b, where="document"):
    """Where two readings of a plate first differ, or None: unittest's own
    diff of two large plates takes minutes."""
    if isinstance(a, dict) and isinstance(b, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                return f"{where}.{key}: only in the {'second' if key not in a else 'first'}"
            found = first_difference(a[key], b[key], f"{where}.{key}")
            if found:
                return found
        return None
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return f"{where}: {len(a)} items, not {len(b)}"
        for i, (x, y) in enumerate(zip(a, b)):
            found = first_difference(x, y, f"{where}[{i}]")
            if found:
                return found
        return None
    return None if a == b else f"{where}: {a!r}, not {b!r}"


class RealInkscapeTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="tessarion-inkscape-")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def read_back(self, plate, name):
        report = os.path.join(self.scratch, name + ".json")
        run_command(plate, "--fresh", "-q", "--die", "page", "-o", report)
        with open(report, encoding="utf-8") as held:
            return json.load(held)["document"]

    def test_the_example_in_inkscape_is_the_commands_plate(self):
        profile = Profile(BUILD, self.scratch)
        profile.set_values(job_values(COMMAND, EXAMPLE, EXAMPLE_JOB))
        plate = os.path.join(self.scratch, "inkscape-plate.svg")
        actions = f"select-by-id:die;{EXTENSION_ID}.noprefs;export-filename:{plate};export-do"
        done = subprocess.run(
            ["timeout", "--kill-after=10", BOUND_SECONDS, "xvfb-run", "-a", "inkscape", "--batch-process", EXAMPLE,
             "--actions=" + actions],
            capture_output=True, text=True, env=profile.environment(), cwd=self.scratch, check=False,
        )
        said = profile.said()
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(said, "status 0\n")
        self.assertTrue(os.path.exists(plate), done.stderr)

        # In Inkscape, selecting the die makes its layer the current one,
        # where the marks go; the command keeps the file's current layer.
        with open(EXAMPLE, encoding="utf-8") as held:
            label = held.read()
        die_layer_current = label.replace('inkscape:current-layer="artwork"', 'inkscape:current-layer="die-layer"')
        self.assertNotEqual(die_layer_current, label)
        label_copy = os.path.join(self.scratch, "label.svg")
        with open(label_copy, "w", encoding="utf-8") as out:
            out.write(die_layer_current)
        command_plate = os.path.join(self.scratch, "command-plate.svg")
        run_command(label_copy, "--fresh", "-q", "--settings", EXAMPLE_JOB, "-o", command_plate)

        from_inkscape = self.read_back(plate, "inkscape")
        from_command = self.read_back(command_plate, "command")
        # The example job is 4 across and 5 around.
        self.assertEqual(json.dumps(from_inkscape).count('"die"'), 20)
        self.assertIsNone(first_difference(without_names_inkscape_gave(from_inkscape, from_command), from_command))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
