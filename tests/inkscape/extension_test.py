"""The Inkscape extension without Inkscape: its dialog against the script's
arguments and the command's fields, and the script run as Inkscape runs it
(a process of its own, the document's file last, stdout the new document)
on small documents.

    /usr/bin/python3 extension_test.py BUILD SOURCE
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD, SOURCE = (os.path.abspath(arg) for arg in sys.argv[1:3])
EXTENSION = os.path.join(BUILD, "inkscape")
INKEX = "/usr/share/inkscape/extensions"
sys.path[:0] = [EXTENSION, INKEX]

from inkex.inx import InxFile  # noqa: E402
from inkex.tester import TestCase  # noqa: E402
from inkex.tester.inx import InxMixin  # noqa: E402

COMMAND = os.path.join(BUILD, "tessarion")
EXAMPLE = os.path.join(SOURCE, "examples", "orchard-label.svg")
EXAMPLE_JOB = os.path.join(SOURCE, "examples", "orchard-job.klw")
FIXTURES = os.path.join(SOURCE, "tests", "inkscape", "fixtures")
SYSTEM_PATH = "/usr/bin:/bin"


def command_fields():
    done = subprocess.run([COMMAND, "--fields"], capture_output=True, text=True, check=True)
    return [line.split("\t") for line in done.stdout.splitlines()]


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


class Scratch(unittest.TestCase):
    """Each test in a folder of its own, which it leaves behind only on failure."""

    def setUp(self):
        super().setUp()
        self.scratch = tempfile.mkdtemp(prefix="tessarion-extension-")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)
        super().tearDown()

    def run_script(self, document, *args, path=None, env=None, extension=EXTENSION):
        """The script as Inkscape runs it: its status, the new document, what it said."""
        environment = {
            "PATH": path if path is not None else BUILD + ":" + SYSTEM_PATH,
            "PYTHONPATH": INKEX,
            "HOME": self.scratch,
            "XDG_CONFIG_HOME": os.path.join(self.scratch, "config"),
        }
        # A sanitized build's command reads its options from the environment.
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                environment[name] = os.environ[name]
        environment.update(env or {})
        done = subprocess.run(
            ["/usr/bin/python3", os.path.join(extension, "tessarion.py"), *args, document],
            capture_output=True,
            text=True,
            env=environment,
            cwd=self.scratch,
            check=False,
        )
        return done.returncode, done.stdout, done.stderr

    def command_plate(self, label, *args):
        """The command's own plate of the label, as SVG text."""
        plate = os.path.join(self.scratch, "command-plate.svg")
        subprocess.run(
            [COMMAND, label, "--fresh", "-q", *args, "-o", plate], check=True, capture_output=True, text=True
        )
        with open(plate, encoding="utf-8") as held:
            return held.read()

    def read_back(self, svg_text, name):
        """The plate as the command's reader takes it in: the document of
        the JSON of a run that changes nothing (one step, no marks)."""
        plate = os.path.join(self.scratch, name + ".svg")
        with open(plate, "w", encoding="utf-8") as out:
            out.write(svg_text)
        report = os.path.join(self.scratch, name + ".json")
        subprocess.run(
            [COMMAND, plate, "--fresh", "-q", "--die", "page", "-o", report], check=True, capture_output=True, text=True
        )
        with open(report, encoding="utf-8") as held:
            return json.load(held)["document"]

    def assertSamePlate(self, script_plate, command_plate):  # pylint: disable=invalid-name
        self.assertIsNone(
            first_difference(self.read_back(script_plate, "script"), self.read_back(command_plate, "command"))
        )


class InxTest(InxMixin, TestCase):
    """The dialog Inkscape shows is the dialog the script reads."""

    def setUp(self):
        super().setUp()
        # inkex finds the script relative to the working folder.
        self.was = os.getcwd()
        os.chdir(EXTENSION)

    def tearDown(self):
        os.chdir(self.was)
        super().tearDown()

    def test_the_inx_declares_what_the_script_reads(self):
        self.assertInxIsGood(os.path.join(EXTENSION, "tessarion.inx"))

    def test_the_inx_holds_every_field_of_the_command_with_its_entries(self):
        params = {param.name: param for param in InxFile(os.path.join(EXTENSION, "tessarion.inx")).params}
        inx_type = {"integer": "int", "real": "float", "text": "string", "checkbox": "bool", "popup": "optiongroup"}
        for name, row, kind, unit, entries in command_fields():
            with self.subTest(field=name, row=row):
                self.assertIn(name, params)
                expected = "string" if unit == "ruler" else inx_type[kind]
                self.assertEqual(params[name].param_type, expected)
                if kind == "popup":
                    self.assertEqual(params[name].options, entries.split("|"))

    def test_the_fields_stand_on_the_pages_of_their_dialog_groups(self):
        inx = InxFile(os.path.join(EXTENSION, "tessarion.inx"))
        page_of = {}
        for page in inx.xml.xpath("//param[@name='tab']/page"):
            for param in page.iter("{http://www.inkscape.org/namespace/inkscape/extension}param"):
                page_of[param.get("name")] = page.get("name")
        for field, page in [
            ("AcrossQuantity", "steps"),
            ("AcrossGap", "steps"),
            ("IncludeDie", "steps"),
            ("BBHeight", "bearer"),
            ("RegMarksAlign", "registration"),
            ("CMOffset", "cut"),
            ("ShadowExtend", "lines"),
            ("RunningLinesOn", "lines"),
            ("LabelColor", "colors"),
            ("ColorsOffset", "colors"),
            ("DistortionAmt", "distortion"),
            ("repeat", "press"),
            ("load_file", "settings"),
        ]:
            with self.subTest(field=field):
                self.assertEqual(page_of.get(field), page)


class ScriptTest(Scratch):
    """The script run on documents, as Inkscape runs it."""

    def test_the_selected_die_gives_the_commands_plate(self):
        values = {
            "AcrossQuantity": "3",
            "AroundQuantity": "2",
            "AroundGap": "2mm",
            "BearerBarsOn": "Tractor",
            "CMPosition": "Centered",
            "LabelSide": "Bottom",
            "Label": "ORCHARD GOLD - plate 2 of 3",
        }
        status, plate, said = self.run_script(EXAMPLE, "--id=die", *(f"--{k}={v}" for k, v in values.items()))
        self.assertEqual((status, said), (0, ""))
        self.assertEqual(plate.count('inkscape:label="die"'), 6)
        self.assertSamePlate(plate, self.command_plate(EXAMPLE, *(f"--set={k}={v}" for k, v in values.items())))

    def test_with_nothing_selected_the_page_is_the_die(self):
        label = os.path.join(FIXTURES, "no-die.svg")
        status, plate, said = self.run_script(label, "--AcrossQuantity=2", "--AroundQuantity=3")
        self.assertEqual((status, said), (0, ""))
        self.assertEqual(plate.count('inkscape:label="dot"'), 6)
        self.assertSamePlate(
            plate, self.command_plate(label, "--die", "page", "--set", "AcrossQuantity=2", "--set", "AroundQuantity=3")
        )

    def test_the_settings_file_loads_and_saves(self):
        # Paths as a person types them: from the home folder.
        shutil.copy(EXAMPLE_JOB, os.path.join(self.scratch, "job.klw"))
        saved = os.path.join(self.scratch, "saved.klw")
        status, plate, said = self.run_script(
            EXAMPLE, "--id=die", "--load=true", "--load_file=~/job.klw", "--save=true", "--save_file=~/saved.klw"
        )
        self.assertEqual((status, said), (0, ""))
        self.assertSamePlate(plate, self.command_plate(EXAMPLE, "--settings", EXAMPLE_JOB))
        with open(saved, encoding="utf-8") as held:
            self.assertEqual(held.readline(), "klw\n")
        # What was saved makes the same plate again.
        self.assertSamePlate(plate, self.command_plate(EXAMPLE, "--settings", saved))

    def test_the_press_plans_the_rows_and_the_distortion(self):
        status, plate, said = self.run_script(
            EXAMPLE,
            "--id=die",
            "--AroundQuantity=9",
            "--DistortionOn=false",
            "--plan_rows=true",
            "--repeat=12.5in",
            "--distortion_from=plate",
            "--plate_thickness=0.067in",
            "--backing=0.005in",
        )
        self.assertEqual((status, said), (0, ""))
        # 60 mm labels: 5 around a 12.5 in repeat, whatever the dialog's steps.
        self.assertEqual(plate.count('inkscape:label="die"'), 5)
        self.assertSamePlate(
            plate,
            self.command_plate(
                EXAMPLE, "--repeat", "12.5in", "--plate-thickness", "0.067in", "--backing", "0.005in"
            ),
        )

    def test_a_refused_job_leaves_the_document_and_says_why(self):
        for args, words in [
            (["--DistortionOn=true"], "DistortionAmt (Distortion / %) is 1 %"),
            (["--AroundGap=7mmm"], "--set AroundGap=7mmm (Width / Gap): the item did not take it"),
            (["--AcrossQuantity=0"], "AcrossQuantity"),
            (["--plan_rows=true", "--repeat=1in"], "repeat"),
            (["--distortion_from=k_factor", "--k_factor=0.3in"], "The K factor needs the repeat"),
            (["--load=true"], "choose the settings file to load"),
        ]:
            with self.subTest(args=args):
                status, plate, said = self.run_script(EXAMPLE, "--id=die", *args)
                self.assertNotEqual(status, 0)
                self.assertEqual(plate, "")
                self.assertIn(words, said)
                self.assertNotIn("Traceback", said)
                self.assertNotIn("Usage:", said)

    def test_the_plug_ins_alerts_leave_the_document_and_are_shown(self):
        label = os.path.join(FIXTURES, "grouped-die.svg")
        for args, env, alert in [
            # A die with no path in it: the dialog does not open.
            (["--id=empty"], {}, "alert: A 'Path' needs to be selected as the Die Bounds."),
            # Go cannot measure the job line: the plug-in speaks, and the
            # half-made plate is not put in place of the document.
            (
                ["--id=edge", "--LabelSide=Bottom", "--Label=JOB"],
                {"TESSARION_FONT_METRICS": os.path.join(FIXTURES, "no-such-metrics.afm")},
                "alert: Problem with movetextrun().",
            ),
        ]:
            with self.subTest(args=args):
                status, plate, said = self.run_script(label, *args, env=env)
                self.assertNotEqual(status, 0)
                self.assertEqual(plate, "")
                self.assertIn(alert, said)
                self.assertIn("the document is as it was", said)

    def test_a_plate_written_after_an_alert_does_not_replace_the_document(self):
        # The command writes the plate as the plug-in left it when the
        # plug-in speaks during Go, and ends with status 1: a command that
        # does just that stands in for it here.
        stand_in = os.path.join(self.scratch, "bin")
        os.makedirs(stand_in)
        with open(os.path.join(stand_in, "tessarion"), "w", encoding="utf-8") as out:
            out.write(
                "#!/bin/sh\n"
                'for last; do :; done\n'
                'cp "$1" "$last"\n'
                "echo 'alert: Problem with go_Tessarel().' >&2\n"
                "exit 1\n"
            )
        os.chmod(os.path.join(stand_in, "tessarion"), 0o755)
        status, plate, said = self.run_script(EXAMPLE, "--id=die", path=stand_in + ":" + SYSTEM_PATH)
        self.assertNotEqual(status, 0)
        self.assertEqual(plate, "")
        self.assertIn("alert: Problem with go_Tessarel().", said)
        self.assertIn("the document is as it was", said)

    def test_without_the_command_the_user_is_told_how_to_install_it(self):
        self.assertIsNone(shutil.which("tessarion", path=SYSTEM_PATH))
        # As the build folder holds it, and installed with a command since gone.
        installed = os.path.join(self.scratch, "installed")
        shutil.copytree(EXTENSION, installed)
        with open(os.path.join(installed, "tessarion-command"), "w", encoding="utf-8") as out:
            out.write("../bin/tessarion\n")
        for extension, words in [
            (EXTENSION, "there is no tessarion on PATH (" + SYSTEM_PATH + ")"),
            (installed, "the command installed with it, " + os.path.join(self.scratch, "bin", "tessarion")),
        ]:
            with self.subTest(extension=extension):
                status, plate, said = self.run_script(EXAMPLE, "--id=die", path=SYSTEM_PATH, extension=extension)
                self.assertNotEqual(status, 0)
                self.assertEqual(plate, "")
                self.assertIn(words, said)
                self.assertIn("cmake --install build --prefix ~/.local", said)
                self.assertNotIn("Traceback", said)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
