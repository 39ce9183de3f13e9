"""A scratch Inkscape profile that holds the extension and a job's values,
as Inkscape keeps them after the dialog's Apply: for the run inside real
Inkscape (tests/inkscape/) and the pictures (tools/inkscape-screenshots).
Not installed.

Inkscape writes into its profile, its cache, the home folder and the
temporary folder: environment() points all of them into the scratch
folder.  A script that writes to stderr opens a modal dialog that never
closes under Xvfb: the profile runs the script through a wrapper that
keeps its stderr and its status in a log.
"""

import json
import os
import shutil
import subprocess
import tempfile
from xml.sax.saxutils import quoteattr

EXTENSION_ID = "com.tessarel.tessarion"


def job_values(command, label, settings):
    """The job of a settings file as the extension's fields hold it: popups
    by entry, check boxes true/false, lengths in points with their unit."""
    with tempfile.TemporaryDirectory() as scratch:
        report = os.path.join(scratch, "job.json")
        subprocess.run(
            [command, label, "--fresh", "-q", "--settings", settings, "-o", report],
            capture_output=True, text=True, check=True,
        )
        with open(report, encoding="utf-8") as held:
            record = json.load(held)["acceptedParams"]
    fields = subprocess.run([command, "--fields"], capture_output=True, text=True, check=True).stdout
    values = {}
    for line in fields.splitlines():
        name, _, kind, unit, entries = line.split("\t")
        value = record[name]
        if kind == "popup":
            values[name] = entries.split("|")[value]
        elif kind == "checkbox":
            values[name] = "true" if value else "false"
        elif unit == "ruler":
            values[name] = repr(float(value)) + " pt"
        else:
            values[name] = str(value)
    return values


class Profile:
    """The extension built in BUILD/inkscape, installed into a profile in
    SCRATCH, with the given parameter values."""

    def __init__(self, build, scratch):
        self.build = build
        self.home = os.path.join(scratch, "home")
        self.folder = os.path.join(self.home, "inkscape")
        self.log = os.path.join(scratch, "script.log")
        self.scratch = scratch
        shutil.copytree(os.path.join(build, "inkscape"), os.path.join(self.folder, "extensions", "tessarion"))
        self.wrapper = os.path.join(scratch, "python")
        with open(self.wrapper, "w", encoding="utf-8") as out:
            out.write(
                f'#!/bin/sh\n/usr/bin/python3 "$@" 2>>"{self.log}"\nstatus=$?\n'
                f'echo "status $status" >>"{self.log}"\nexit $status\n'
            )
        os.chmod(self.wrapper, 0o755)

    def set_values(self, values, window=(1400, 900)):
        """Inkscape's preferences holding the values, and the main window's
        size (which Inkscape takes from them with savewindowgeometry 2)."""
        attributes = " ".join(f"{EXTENSION_ID}.{name}={quoteattr(value)}" for name, value in values.items())
        width, height = window
        with open(os.path.join(self.folder, "preferences.xml"), "w", encoding="utf-8") as out:
            out.write(
                '<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n'
                '<inkscape xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" version="1">\n'
                f'  <group id="extensions" python-interpreter="{self.wrapper}" {attributes}/>\n'
                '  <group id="options"><group id="savewindowgeometry" value="2"/></group>\n'
                f'  <group id="desktop"><group id="geometry" x="0" y="0" width="{width}" height="{height}" '
                'maximized="0" fullscreen="0"/></group>\n'
                "</inkscape>\n"
            )

    def said(self):
        """What the script wrote to stderr, and its status, run by run."""
        if not os.path.exists(self.log):
            return "(the script never ran)"
        with open(self.log, encoding="utf-8") as held:
            return held.read()

    def environment(self):
        environment = dict(os.environ)
        environment.update(
            {
                "HOME": self.home,
                "INKSCAPE_PROFILE_DIR": self.folder,
                "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
                "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
                "TMPDIR": self.scratch,
                "PATH": self.build + ":/usr/bin:/bin",
            }
        )
        return environment
