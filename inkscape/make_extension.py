#!/usr/bin/env python3
"""Makes the Inkscape extension's dialog and field table from the command.

    make_extension.py TESSARION OUT_DIR

asks the built command for its fields (``tessarion --fields``) and for the
values a fresh job starts from (a run with ``--fresh`` on a one-rectangle
label, read back from its JSON), and writes into OUT_DIR:

- ``tessarion.inx``: the dialog Inkscape shows, one notebook page per group
  of the plug-in's dialog, each field under its dialog row with the
  dialog's own names and popup entries, then the press plan and the
  settings file;
- ``tessarion_fields.py``: the same fields for the script, which declares
  its arguments from it and passes each one back with ``--set``.

Both come from one reading of the command, so the dialog, the script and
``--fields`` cannot disagree.  A field whose dialog row has no page here
stops the build: a new field is placed by hand, never dropped.
"""

import json
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

EXTENSION_ID = "com.tessarel.tessarion"

# The plug-in's dialog, group by group: the page's id and title, and its
# rows from top to bottom.  A row is the part of a field's dialog row
# before " / " ("Bearer Bars / Width"), or the whole label of an item that
# stands alone ("Measure Die Bounds").
PAGES = [
    ("steps", "Steps and Gaps", ["Width", "Height", "Measure Die Bounds"]),
    ("bearer", "Bearer Bars", ["Bearer Bars"]),
    ("registration", "Reg Marks", ["Reg Marks", "Reg Marks Alignment"]),
    ("cut", "Cut Marks", ["Cut Marks"]),
    ("lines", "Running Lines and Shadows", ["Running Lines", "Shadows"]),
    ("colors", "Colors and Job Info", ["Colors", "Job Info", "Info Color"]),
    ("distortion", "Distortion", ["Distortion On", "Distortion"]),
]

# Within a row, the dialog's columns from left to right.
COLUMNS = ["Type", "On", "Steps", "Gap", "Width", "Weight", "Offset", "Extend", "#", "%", "text"]

LENGTH_HINT = (
    "Lengths are in the document's units, as the plug-in's dialog shows them, "
    "unless they name their own: 3mm, 0.125in, 9pt."
)

# Whole numbers and reals take any value the record can hold; the command
# checks the job before the plate is made and says what a value may be.
INT_RANGE = ("0", "1000000")
REAL_RANGE = ("-1000000", "1000000")


def run(command):
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"make_extension: {' '.join(command)} failed ({done.returncode}):\n{done.stderr}")
    return done.stdout


def read_fields(tessarion):
    fields = []
    for line in run([tessarion, "--fields"]).splitlines():
        name, row, kind, unit, entries = line.split("\t")
        fields.append(
            {
                "name": name,
                "row": row,
                "kind": kind,
                "unit": unit,
                "entries": entries.split("|") if entries else [],
            }
        )
    if not fields:
        sys.exit("make_extension: tessarion --fields listed no field")
    return fields


def starting_values(tessarion):
    """The record a fresh job starts from, in points, by field name."""
    with tempfile.TemporaryDirectory(prefix="tessarion-inx-") as scratch:
        label = os.path.join(scratch, "label.svg")
        plate = os.path.join(scratch, "plate.json")
        with open(label, "w", encoding="utf-8") as out:
            out.write(
                '<svg xmlns="http://www.w3.org/2000/svg" width="72pt" height="72pt" viewBox="0 0 72 72">'
                '<rect id="die" width="72" height="72" fill="none"/></svg>\n'
            )
        run([tessarion, label, "--fresh", "-q", "-o", plate])
        with open(plate, encoding="utf-8") as held:
            return json.load(held)["acceptedParams"]


def number_text(value):
    """A number as a person types it: 9, not 9.0."""
    return format(float(value), "g")


def default_text(field, value):
    if field["kind"] == "popup":
        return field["entries"][value]
    if field["kind"] == "checkbox":
        return "true" if value else "false"
    if field["kind"] == "text":
        return value
    if field["unit"] == "ruler":
        return number_text(value) + " pt"
    if field["kind"] == "integer":
        return str(int(value))
    return number_text(value)


def row_and_column(field):
    row, _, column = field["row"].partition(" / ")
    return row, column


def placed(fields):
    """The fields page by page, each page's rows in order, each row's
    fields by column."""
    page_of_row = {row: page for page, _, rows in PAGES for row in rows}
    unplaced = [f["name"] for f in fields if row_and_column(f)[0] not in page_of_row]
    if unplaced:
        sys.exit("make_extension: no page for the dialog rows of " + ", ".join(unplaced))
    pages = []
    for page, title, rows in PAGES:
        page_rows = []
        for row in rows:
            members = [f for f in fields if row_and_column(f)[0] == row]
            members.sort(key=lambda f: COLUMNS.index(row_and_column(f)[1]) if row_and_column(f)[1] else -1)
            if members:
                page_rows.append((row, members))
        pages.append((page, title, page_rows))
    return pages


def gui_text(field):
    row, column = row_and_column(field)
    if not column:
        return row
    if column == "text":
        return "Text"
    if field["unit"] == "pt":
        return f"{column} (pt)"
    if field["unit"] == "%":
        return "Amount (%)"
    return column


def description(field):
    what = {
        "ruler": "a length in the document's units, or with its unit",
        "pt": "in points",
        "%": "in percent",
    }.get(field["unit"], "")
    if field["kind"] == "popup":
        what = "one of " + ", ".join(field["entries"])
    elif field["kind"] == "checkbox":
        what = "on or off"
    elif field["kind"] == "text":
        what = "the job line, at most 511 characters"
    elif field["kind"] == "integer" and not what:
        what = "a whole number"
    return f"{field['name']} ({field['row']}): {what}"


def param_xml(field, default, indent):
    pad = " " * indent
    attrs = f'name="{field["name"]}" gui-text={quoteattr(gui_text(field))} gui-description={quoteattr(description(field))}'
    text = escape(default)
    kind, unit = field["kind"], field["unit"]
    if kind == "popup":
        options = "".join(
            f'\n{pad}  <option value={quoteattr(entry)}>{escape(entry)}</option>' for entry in field["entries"]
        )
        # Inkscape starts a popup at its first entry, and has no way to say
        # another: a field that starts elsewhere must be placed by hand.
        if default != field["entries"][0]:
            sys.exit(f"make_extension: {field['name']} starts at {default}, not at its first entry")
        return f'{pad}<param {attrs} type="optiongroup" appearance="combo">{options}\n{pad}</param>'
    if kind == "checkbox":
        return f'{pad}<param {attrs} type="bool">{text}</param>'
    if kind == "text":
        return f'{pad}<param {attrs} type="string" max-length="511">{text}</param>'
    if unit == "ruler":
        return f'{pad}<param {attrs} type="string">{text}</param>'
    if kind == "integer":
        return f'{pad}<param {attrs} type="int" min="{INT_RANGE[0]}" max="{INT_RANGE[1]}">{text}</param>'
    return (
        f'{pad}<param {attrs} type="float" precision="4" min="{REAL_RANGE[0]}" max="{REAL_RANGE[1]}">{text}</param>'
    )


# The pages that are the extension's own: the job planned from the press
# (the command's --repeat and K factor) and the settings file (the
# dialog's Load and Save).  The script declares the same arguments.
PRESS_PAGE = """\
    <page name="press" gui-text="Press">
      <label>What the job is planned from: the print cylinder's repeat gives the rows around
(Height / Steps) and widens the gap between them (Height / Gap, the least it may be);
the K factor gives the distortion.</label>
      <param name="plan_rows" type="bool" gui-text="Plan the rows from the repeat" gui-description="--repeat: as many rows around as fit, the gap widened so that they make up the repeat exactly">false</param>
      <param name="repeat" type="string" gui-text="Repeat" gui-description="the length of web one turn of the cylinder prints, in the document's units or with its unit (12.5in)"></param>
      <param name="distortion_from" type="optiongroup" appearance="combo" gui-text="Distortion from" gui-description="the distortion made from the repeat and the K factor, in place of the Distortion page">
        <option value="dialog">the Distortion page</option>
        <option value="k_factor">the K factor</option>
        <option value="plate">the plate and its backing</option>
      </param>
      <param name="k_factor" type="string" gui-text="K factor" gui-description="--k-factor: distortion 100 x (repeat - K) / repeat %"></param>
      <param name="plate_thickness" type="string" gui-text="Plate thickness" gui-description="--plate-thickness: with the backing, K = 2 pi (thickness - backing)"></param>
      <param name="backing" type="string" gui-text="Backing" gui-description="--backing: the thickness of the plate's backing"></param>
    </page>
"""

SETTINGS_PAGE = """\
    <page name="settings" gui-text="Settings File">
      <label>The plug-in's settings files, as its Load and Save buttons read and write them.</label>
      <param name="load" type="bool" gui-text="Load the settings file in place of these pages" gui-description="the job's values come from the file, as after the dialog's Load; the other pages are not used (the Press page still is)">false</param>
      <param name="load_file" type="path" mode="file" filetypes="klw" gui-text="Settings file to load"></param>
      <param name="save" type="bool" gui-text="Save the settings" gui-description="the dialog's Save: the plug-in writes the job's values into the file">false</param>
      <param name="save_file" type="path" mode="file_new" filetypes="klw" gui-text="Save to"></param>
    </page>
"""


def inx_text(fields, start):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- Made by inkscape/make_extension.py from the command's field list: edit that, not this. -->",
        '<inkscape-extension xmlns="http://www.inkscape.org/namespace/inkscape/extension">',
        "  <name>Tessarion Step and Repeat</name>",
        f"  <id>{EXTENSION_ID}</id>",
        '  <param name="tab" type="notebook">',
    ]
    for page, title, rows in placed(fields):
        lines.append(f'    <page name="{page}" gui-text={quoteattr(title)}>')
        if any(f["unit"] == "ruler" for _, members in rows for f in members):
            lines.append(f"      <label>{escape(LENGTH_HINT)}</label>")
        for row, members in rows:
            if len(members) > 1:
                lines.append(f'      <label appearance="header">{escape(row)}</label>')
            for field in members:
                lines.append(param_xml(field, default_text(field, start[field["name"]]), 6))
        lines.append("    </page>")
    lines += [PRESS_PAGE.rstrip("\n"), SETTINGS_PAGE.rstrip("\n"), "  </param>"]
    lines += [
        "  <effect>",
        "    <object-type>all</object-type>",
        "    <effects-menu>",
        '      <submenu name="Prepress"/>',
        "    </effects-menu>",
        "  </effect>",
        "  <script>",
        '    <command location="inx" interpreter="python">tessarion.py</command>',
        "  </script>",
        "</inkscape-extension>",
    ]
    return "\n".join(lines) + "\n"


def fields_module(fields, start):
    table = []
    for field in fields:
        entry = dict(field)
        entry["default"] = default_text(field, start[field["name"]])
        table.append(entry)
    return (
        '"""The plug-in\'s dialog fields, made by make_extension.py from tessarion --fields."""\n\n'
        f"EXTENSION_ID = {EXTENSION_ID!r}\n\n"
        "# name, dialog row, kind, unit and popup entries as --fields lists them,\n"
        "# and the value a fresh job starts from, as the dialog holds it.\n"
        f"FIELDS = {json.dumps(table, indent=4)}\n"
    )


def write(path, text):
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(partial, path)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    tessarion, out_dir = sys.argv[1], sys.argv[2]
    fields = read_fields(tessarion)
    start = starting_values(tessarion)
    missing = [f["name"] for f in fields if f["name"] not in start]
    if missing:
        sys.exit("make_extension: a fresh job holds no value for " + ", ".join(missing))
    os.makedirs(out_dir, exist_ok=True)
    write(os.path.join(out_dir, "tessarion.inx"), inx_text(fields, start))
    write(os.path.join(out_dir, "tessarion_fields.py"), fields_module(fields, start))


if __name__ == "__main__":
    main()
