/*
 * Turns the command line into an Options value and holds the help text that describes it.
 * parse_options walks the arguments once, storing each option as it meets it, and checks how the
 * options fit together only after the loop, so they may come in any order. Whatever it refuses
 * leaves as a UsageError, which main answers with the synopsis and exit status 2. Memory sizes,
 * press options and the field list are left to their own modules.
 */
#include "cli/options.h"

#include <charconv>

#include "cli/did_you_mean.h"
#include "cli/field_list.h"
#include "cli/memory_budget.h"

namespace tessarion_cli {

namespace {

// The closing newline matters: print_usage_error puts its hint directly after this text.
constexpr const char* kSynopsis =
    R"(Usage: tessarion LABEL.svg -o PLATE.pdf [-o PLATE.svg -o PLATE.png -o PLATE.json] [OPTION]...
  or:  tessarion --fields | --help | --version
)";

// The text repeats figures kept in code: 20000000 is the initial value of Options::max_objects,
// and the quarter and 4G come from default_memory_budget. Change them together. The newline that
// opens the string leaves a blank line after the synopsis.
constexpr const char* kOptions = R"(
Steps and repeats a label for a flexographic plate with the Tessarion
plug-in, driven as the host would drive it, and writes the plate.

  -o, --output FILE      write the plate; the extension says how:
                         .pdf (for the platemaker), .svg, .png (preview), .json
      --settings FILE    load a settings file in the dialog (its Load button)
      --set Field=value  type value into the field's dialog item, or choose a
                         popup entry by its text or index (BearerBarsOn=Tractor,
                         LabelSide=2); a check box takes on/off.  Lengths are in
                         the document's ruler units, as the dialog shows them,
                         unless the value names its unit (3mm, 0.125in, 9pt)
      --save-settings FILE
                         save the settings after the changes (the Save button)
      --die ID           the element (id or label) that is the die; #ID names
                         an id alone.  Without it the die is the element
                         named "die", else the one closed rectangle around
                         all the other art
      --die page         the die is a rectangle of the page's size
      --die drawing      the die is a rectangle round the visible bounds of
                         all the art that prints
                         (page and drawing add the rectangle, unpainted, on a
                         new layer "Die" on top, as a user would draw it)
      --units UNITS      ruler units instead of the file's: mm, cm, in, pt, pc
      --prefs FILE       keep the preferences in FILE instead of
                         $XDG_CONFIG_HOME/tessarion/preferences
      --fresh            start from the defaults and the starting values; the
                         stored preferences are neither read nor written
      --max-objects N    refuse a plate of more than N objects: the copies
                         times the label's objects (20000000 unless given)
      --repeat LENGTH    plan the rows from the print cylinder's repeat: as many
                         labels around as fit with at least the gap between
                         rows (AcrossGap), that gap then widened so that the
                         labels and their gaps make up the repeat exactly
      --k-factor K       set the distortion to 100 x (repeat - K) / repeat %
                         and turn it on; needs --repeat
      --plate-thickness T
                         with --backing B: K = 2 pi (T - B)
      --backing B        the thickness of the plate's backing
      --strict           fail on any warning: what the plate would print
                         otherwise than the label draws it, or leave out;
                         nothing is written (exit 1)
  -q, --quiet            print neither the job line, nor the progress (a run
                         longer than a second tells on stderr what it is
                         doing), nor the files written
      --fields           list the fields for programs: one line each, with five
                         columns separated by tabs: the name, the dialog row,
                         the kind (integer, real, text, checkbox, popup), the
                         unit (ruler, pt, %, or empty) and the popup's entries
                         in index order separated by | (empty for the others)
      --max-memory SIZE  the most the plate may take (512M, 2G); past it the
                         host refuses more art and the plug-in says so.
                         Without it: a quarter of the machine's memory, at
                         most 4G
  -h, --help             show this text
      --version          show the version

Before the plug-in makes the plate, the values it will use are checked
(quantities of at least 1, sizes and weights of the marks that are on
greater than 0, the distortion from 50 to 150 %, the mark count from 1 to
100, every length finite) and the job is printed on stderr, with where its
values came from.

The lengths of --repeat, --k-factor, --plate-thickness and --backing are in
the ruler units, or carry their own (12.5in, 317.5mm).  The plan is printed,
and typed into the dialog after --settings and --set, so --save-settings and
the preferences keep it.

The plug-in (Tessarion.so) is looked for next to the command, then in
../lib/tessarion/ from the command's folder (where it is installed), or where
TESSARION_PLUGIN says.  Every alert the plug-in shows is printed to stderr.
Each output is written beside its file and put in its place only when
every output is complete: a run that fails leaves the old plates whole.
Exit status: 0 when the plate was written and no alert was shown, 1 when
anything went wrong, 2 for a wrong command line or a job that cannot make
a plate (then nothing is written).

Fields (--set Field=value), as --fields lists them:
)";

// Used for suggesting a near name when an option is unknown, not for recognising options. A new
// long option needs a branch in parse_options, an entry here and a line in kOptions.
const std::vector<std::string_view> kOptionNames = {
    "--output", "--settings", "--set", "--save-settings", "--die", "--units", "--prefs", "--fresh",
    "--max-objects", "--quiet", "--strict", "--fields", "--help", "--version", "--repeat", "--k-factor",
    "--plate-thickness", "--backing", "--max-memory"};

// Reads a count that must fill the whole text. name is the option as typed, for the message.
std::uint64_t object_count(const std::string& name, const std::string& text)
{
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars takes no sign for an unsigned type, so "-5" fails as "abc" does. The end test
    // catches trailing text such as "12x", and a number past 64 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count == 0)
        throw UsageError(name + " " + text + ": a whole number of objects, at least 1");
    return count;
}

} // namespace

std::string usage_synopsis() { return kSynopsis; }

// The field list goes last because kOptions ends with the heading for it.
std::string usage_text() { return kSynopsis + std::string(kOptions) + field_help(); }

Options parse_options(const std::vector<std::string>& arguments)
{
    Options options;
    // The index is also moved by value() below, when an option takes the argument after it.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // "--name=value" or "--name value".
        std::string name = arg, inline_value;
        // Kept apart from inline_value so that "--name=" counts as an empty value given, and does
        // not swallow the next argument.
        bool has_inline = false;
        if (arg.starts_with("--")) {
            // The split is at the first "=": "--set=BearerBarsOn=Tractor" gives the name "--set"
            // and the value "BearerBarsOn=Tractor". Short options are not split, so "-o=x.pdf"
            // ends as an unknown option.
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                name = arg.substr(0, eq);
                inline_value = arg.substr(eq + 1);
                has_inline = true;
            }
        }
        // Call this at most once per option, and only for options that take a value: without an
        // inline value each call uses up one more argument. The next argument is taken as it
        // stands, even when it begins with a dash.
        auto value = [&]() -> std::string {
            if (has_inline) return inline_value;
            if (i + 1 >= arguments.size()) throw UsageError(name + " needs a value");
            return arguments[++i];
        };
        if (name == "-h" || name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--fields") {
            options.fields = true;
        } else if (name == "-o" || name == "--output") {
            // Each -o adds an output; for the options held in a single value, such as --settings,
            // the last one given wins.
            options.outputs.emplace_back(value());
        } else if (name == "--settings") {
            options.settings = value();
        } else if (name == "--save-settings") {
            options.save_settings = value();
        } else if (name == "--prefs") {
            options.prefs = value();
        } else if (name == "--fresh") {
            options.fresh = true;
        } else if (name == "-q" || name == "--quiet") {
            options.quiet = true;
        } else if (name == "--strict") {
            options.strict = true;
        } else if (name == "--max-objects") {
            options.max_objects = object_count(name, value());
        } else if (name == "--die") {
            options.die = value();
            // An empty die is what Options holds when --die was not given, and the job then looks
            // for the die itself. An empty value typed by the user is refused so that the two
            // cannot be confused.
            if (options.die.empty()) throw UsageError("--die needs an id or label, page or drawing");
        } else if (name == "--units") {
            // The name is stored unchecked; PlateJob tests it when it sets up the label reader.
            options.units = value();
        } else if (is_press_option(name)) {
            set_press_option(options.press, name, value());
        } else if (name == "--max-memory") {
            options.max_memory = parse_memory_size(value());
        } else if (name == "--set") {
            const std::string setting = value();
            const auto eq = setting.find('=');
            // The first "=" ends the field name, so "Label=a=b" sets Label to "a=b". An empty
            // value is accepted, an empty field name is not.
            if (eq == std::string::npos || eq == 0) throw UsageError("--set wants Field=value, not \"" + setting + "\"");
            // Settings keep the order of the command line, with the field name as typed; it is not
            // looked up here.
            options.sets.push_back({setting.substr(0, eq), setting.substr(eq + 1)});
        } else if (arg.size() > 1 && arg[0] == '-') {
            // The message quotes the argument whole, while the suggestion compares the name
            // without its inline value. A lone "-" does not come here: it is taken as the label
            // file.
            throw UsageError("unknown option " + arg + did_you_mean(name, kOptionNames));
        } else if (options.label.empty()) {
            options.label = arg;
        } else {
            throw UsageError("one label file at a time: \"" + arg + "\" is one too many");
        }
    }
    // Returns before the checks below, so that "tessarion --help" works without a label or an
    // output. A bad option elsewhere on the line has already thrown by now.
    if (options.help || options.version || options.fields) return options;
    if (options.label.empty()) throw UsageError("no label file given");
    if (options.outputs.empty()) throw UsageError("no output given: add -o PLATE.pdf (or .svg, .png, .json)");
    // Only the pair is refused; without either option the job uses the default preferences file.
    if (options.fresh && options.prefs)
        throw UsageError("--fresh leaves the preferences alone: give --fresh or --prefs, not both");
    for (const auto& out : options.outputs) {
        // The comparison is exact, so ".PDF" is refused. write_output in the plate job chooses
        // among the same four extensions and writes nothing for another, so a new format must be
        // added in both places.
        const std::string ext = out.extension().string();
        if (ext != ".pdf" && ext != ".svg" && ext != ".png" && ext != ".json")
            throw UsageError("cannot tell how to write \"" + out.string() + "\": use .pdf, .svg, .png or .json");
    }
    // These need the complete set of press options and settings, so they cannot move into the
    // loop.
    check_press_options(options.press);
    check_sets_against_press(options.press, options.sets);
    return options;
}

} // namespace tessarion_cli
