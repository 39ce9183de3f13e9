"""The pictures tools/inkscape-screenshots takes, on the X display it is
given: python3 inkscape_screenshots.py BUILD OUT_DIR"""

import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SOURCE, "inkscape"))

from inkscape_profile import EXTENSION_ID, Profile, job_values  # noqa: E402

EXAMPLE = os.path.join(SOURCE, "examples", "orchard-label.svg")
EXAMPLE_JOB = os.path.join(SOURCE, "examples", "orchard-job.klw")
DIALOG_TITLE = "Tessarion Step and Repeat"
# The canvas of a 1400 x 900 Inkscape window, in screen pixels.
CANVAS = (1300, 640)


def window_of(title, seconds=60):
    """The X window whose title is the given one, once it is shown."""
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, check=False).stdout
        found = re.search(r"^\s*(0x[0-9a-f]+) \"" + re.escape(title) + r"\"", tree, re.M)
        if found:
            return found.group(1)
        time.sleep(0.5)
    return None


def picture(inkscape_args, profile, title, out):
    """Starts Inkscape, waits for the window, takes its picture, ends it."""
    inkscape = subprocess.Popen(
        ["inkscape", "--with-gui", *inkscape_args],
        env=profile.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
    )
    try:
        window = window_of(title)
        if window is None:
            sys.exit(f"inkscape-screenshots: no window \"{title}\" within a minute:\n{profile.said()}")
        time.sleep(2)  # the first paint, and the canvas drawn
        subprocess.run(["import", "-window", window, out], check=True)
        print("wrote", out)
    finally:
        inkscape.terminate()
        inkscape.wait(timeout=30)


def fill_the_window_with_the_page(plate):
    """Inkscape opens a file at the zoom its namedview keeps: the whole
    plate, as large as the window's canvas shows it."""
    with open(plate, encoding="utf-8") as held:
        text = held.read()
    box = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', text)
    width, height = float(box.group(1)), float(box.group(2))
    units = re.search(r'width="[0-9.]+(pt|mm|in|px)?"', text).group(1) or "px"
    px = {"pt": 96 / 72, "mm": 96 / 25.4, "in": 96, "px": 1}[units]
    zoom = 0.95 * min(CANVAS[0] / (width * px), CANVAS[1] / (height * px))
    view = f'inkscape:zoom="{zoom:.4f}" inkscape:cx="{width * px / 2:.2f}" inkscape:cy="{height * px / 2:.2f}" '
    text = text.replace("<sodipodi:namedview", "<sodipodi:namedview " + view, 1)
    with open(plate, "w", encoding="utf-8") as out:
        out.write(text)


def pages(build):
    """The dialog's notebook pages, id and title, in order."""
    with open(os.path.join(build, "inkscape", "tessarion.inx"), encoding="utf-8") as held:
        return re.findall(r'<page name="([^"]+)" gui-text="([^"]+)"', held.read())


def main():
    build, out = (os.path.abspath(arg) for arg in sys.argv[1:3])
    os.makedirs(out, exist_ok=True)
    command = os.path.join(build, "tessarion")
    values = job_values(command, EXAMPLE, EXAMPLE_JOB)
    # Shown, not loaded: where the install puts the example job.
    values["load_file"] = "~/.local/share/tessarion/orchard-job.klw"
    with tempfile.TemporaryDirectory(prefix="tessarion-shots-") as scratch:
        profile = Profile(build, scratch)
        for page, _ in pages(build):
            profile.set_values(dict(values, tab=page))
            picture([EXAMPLE, f"--actions=select-by-id:die;{EXTENSION_ID}"], profile, DIALOG_TITLE,
                    os.path.join(out, f"inkscape-dialog-{page}.png"))

        # The plate, made by the extension inside Inkscape, then opened in
        # it; in a profile of its own, which no Inkscape has been ended in.
        profile = Profile(build, os.path.join(scratch, "plate"))
        profile.set_values(values)
        plate = os.path.join(scratch, "orchard-plate.svg")
        subprocess.run(
            ["timeout", "120", "inkscape", "--batch-process", EXAMPLE,
             f"--actions=select-by-id:die;{EXTENSION_ID}.noprefs;export-filename:{plate};export-do"],
            env=profile.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
        )
        if profile.said() != "status 0\n" or not os.path.exists(plate):
            sys.exit("inkscape-screenshots: the extension made no plate:\n" + profile.said())
        fill_the_window_with_the_page(plate)
        picture([plate], profile, "orchard-plate.svg - Inkscape", os.path.join(out, "inkscape-plate.png"))


if __name__ == "__main__":
    main()
