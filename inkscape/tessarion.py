#!/usr/bin/env python3
"""Tessarion Step and Repeat: the plug-in's job run on the open document.

The first selected object is the die (with nothing selected, the page is);
every field of the dialog is typed into the plug-in's dialog by the
tessarion command (--set), which runs the plug-in on the document and
writes the plate as SVG; the plate then replaces the document.  When the
command refuses the job, or the plug-in shows an alert, the document is
left as it was and what they said is Inkscape's error message.
"""

import os
import shutil
import subprocess
import tempfile

import inkex

from tessarion_fields import FIELDS

# The extension records, when it is installed, where the command installed
# with it is: a path relative to this folder, or an absolute one.
COMMAND_RECORD = "tessarion-command"

NOT_INSTALLED = """\
Tessarion Step and Repeat runs the tessarion command, and none is installed:
{where}

Build Tessarion and install the command with this extension:

    cmake -S . -B build -G Ninja && cmake --build build
    cmake --install build --prefix ~/.local

(as root, --prefix /usr/local), and make sure that the prefix's bin folder
(~/.local/bin) is on the PATH Inkscape is started with."""

# What the command prints after a refusal for a person at a terminal.
USAGE_LINES = ("Usage: ", "  or:  ", "(tessarion --help")

# The fields the press plan types into the dialog itself: the command
# refuses a --set of them beside the plan.
PLANNED_BY_REPEAT = {"AroundQuantity"}
PLANNED_BY_K_FACTOR = {"DistortionAmt", "DistortionOn"}


def find_command():
    """The command installed with the extension, else the one on PATH;
    None and where it was looked for when there is none."""
    looked = []
    here = os.path.dirname(os.path.abspath(__file__))
    record = os.path.join(here, COMMAND_RECORD)
    if os.path.isfile(record):
        with open(record, encoding="utf-8") as held:
            recorded = held.read().strip()
        command = os.path.normpath(os.path.join(here, recorded))
        if os.access(command, os.X_OK):
            return command, looked
        looked.append(f"the command installed with it, {command}, is gone")
    on_path = shutil.which("tessarion")
    if on_path:
        return on_path, looked
    looked.append("there is no tessarion on PATH (" + os.environ.get("PATH", "") + ")")
    return None, looked


def argument_type(field):
    """How Inkscape hands a field over, as the .inx declares it."""
    if field["kind"] == "checkbox":
        return inkex.Boolean
    if field["kind"] == "integer" and field["unit"] != "ruler":
        return int
    if field["kind"] == "real" and field["unit"] != "ruler":
        return float
    return str


def typed_value(field, value):
    """The value as a person types it into the plug-in's dialog."""
    if field["kind"] == "checkbox":
        return "on" if value else "off"
    if isinstance(value, float):
        return format(value, "g")
    return str(value)


def said(stderr):
    """What the command said, without its usage text."""
    lines = [line for line in stderr.splitlines() if not line.startswith(USAGE_LINES)]
    return "\n".join(line for line in lines if line.strip())


class Tessarion(inkex.EffectExtension):
    """Extensions > Prepress > Tessarion Step and Repeat."""

    def add_arguments(self, pars):
        pars.add_argument("--tab", default="steps")
        for field in FIELDS:
            kind = argument_type(field)
            default = field["default"]
            if kind is inkex.Boolean:
                default = default == "true"
            elif kind in (int, float):
                default = kind(default)
            pars.add_argument("--" + field["name"], type=kind, default=default)
        pars.add_argument("--plan_rows", type=inkex.Boolean, default=False)
        pars.add_argument("--repeat", default="")
        pars.add_argument("--distortion_from", default="dialog")
        pars.add_argument("--k_factor", default="")
        pars.add_argument("--plate_thickness", default="")
        pars.add_argument("--backing", default="")
        pars.add_argument("--load", type=inkex.Boolean, default=False)
        pars.add_argument("--load_file", default="")
        pars.add_argument("--save", type=inkex.Boolean, default=False)
        pars.add_argument("--save_file", default="")

    def plan_arguments(self):
        """The press plan: --repeat, and the K factor."""
        opts = self.options
        k_factor = opts.distortion_from in ("k_factor", "plate")
        if not opts.plan_rows:
            if k_factor:
                raise inkex.AbortExtension(
                    'The K factor needs the repeat: tick "Plan the rows from the repeat" on the Press page '
                    "and give the repeat."
                )
            return [], set()
        if not opts.repeat.strip():
            raise inkex.AbortExtension('"Plan the rows from the repeat" is ticked: give the repeat on the Press page.')
        args = ["--repeat", opts.repeat.strip()]
        planned = set(PLANNED_BY_REPEAT)
        if opts.distortion_from == "k_factor":
            args += ["--k-factor", opts.k_factor.strip()]
            planned |= PLANNED_BY_K_FACTOR
        elif opts.distortion_from == "plate":
            args += ["--plate-thickness", opts.plate_thickness.strip(), "--backing", opts.backing.strip()]
            planned |= PLANNED_BY_K_FACTOR
        return args, planned

    def job_arguments(self):
        """Everything the command is told besides the files."""
        opts = self.options
        plan, planned = self.plan_arguments()
        args = []
        if opts.load:
            if not opts.load_file:
                raise inkex.AbortExtension(
                    "Load is ticked on the Settings File page: choose the settings file to load, or untick it."
                )
            # No shell reads the path: a ~ is the script's to expand.
            args += ["--settings", os.path.expanduser(opts.load_file)]
        else:
            for field in FIELDS:
                if field["name"] not in planned:
                    value = typed_value(field, getattr(opts, field["name"]))
                    args += ["--set", f"{field['name']}={value}"]
        args += plan
        if opts.save:
            if not opts.save_file:
                raise inkex.AbortExtension(
                    "Save is ticked on the Settings File page: choose the file to save to, or untick it."
                )
            args += ["--save-settings", os.path.expanduser(opts.save_file)]
        return args

    def effect(self):
        command, looked = find_command()
        if command is None:
            raise inkex.AbortExtension(NOT_INSTALLED.format(where="; ".join(looked)))
        # The first object selected is the die, as the plug-in takes it, by
        # its id alone (#id); with nothing selected, the page.
        die = "#" + self.options.ids[0] if self.options.ids else "page"
        job = self.job_arguments()
        with tempfile.TemporaryDirectory(prefix="tessarion-") as scratch:
            label = os.path.join(scratch, "label.svg")
            plate = os.path.join(scratch, "plate.svg")
            self.document.write(label)
            # --fresh: the job is this dialog's, which Inkscape keeps, not
            # the command's stored preferences.
            args = [command, label, "--fresh", "-q", "--die", die] + job + ["-o", plate]
            try:
                done = subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, text=True, check=False)
            except OSError as err:
                raise inkex.AbortExtension(f"Tessarion could not run {command}: {err.strerror}") from err
            if done.returncode != 0 or not os.path.isfile(plate):
                raise inkex.AbortExtension(
                    "Tessarion made no plate; the document is as it was.\n\n" + said(done.stderr)
                )
            plate_document = inkex.load_svg(plate)
        # Warnings (what the reader could not take from the document) are
        # the user's to see, beside the plate.
        if said(done.stderr):
            inkex.errormsg(said(done.stderr))
        self.document = plate_document


if __name__ == "__main__":
    Tessarion().run()
