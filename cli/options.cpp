#include "cli/options.h"

#include <stdexcept>

namespace tessarion_cli {

const char* usage_text()
{
    return R"(Usage: tessarion LABEL.svg -o PLATE.pdf [-o PLATE.svg -o PLATE.png -o PLATE.json]
                 [--settings JOB.klw] [--set Field=value ...] [--save-settings FILE]
                 [--die ID] [--units mm|cm|in|pt|pc] [--prefs FILE]
       tessarion --help | --version

Steps and repeats a label for a flexographic plate with the Tessarion
plug-in, driven as the host would drive it, and writes the plate.

  -o, --output FILE      write the plate; the extension says how:
                         .pdf (for the platemaker), .svg, .png (preview), .json
      --settings FILE    load a settings file in the dialog (its Load button)
      --set Field=value  type value into the field's dialog item, or choose a
                         popup entry by its text or index (BearerBarsOn=Tractor,
                         LabelSide=2); a check box takes on/off.  Lengths are in
                         the document's ruler units, as the dialog shows them
      --save-settings FILE
                         save the settings after the changes (the Save button)
      --die ID           the element (id or label) that is the die; without it
                         the die is the element named "die", else the one
                         closed rectangle around all the other art
      --units UNITS      ruler units instead of the file's: mm, cm, in, pt, pc
      --prefs FILE       keep the preferences in FILE instead of
                         $XDG_CONFIG_HOME/tessarion/preferences
  -q, --quiet            no progress on stderr (a run longer than a second
                         tells there what it is doing)
  -h, --help             show this text
      --version          show the version

The plug-in (Tessarion.so) is looked for next to the command, or where
TESSARION_PLUGIN says.  Every alert the plug-in shows is printed to stderr.
Each output is written beside its file and put in its place only when
every output is complete: a run that fails leaves the old plates whole.
Exit status: 0 when the plate was written and no alert was shown, 1 when
anything went wrong, 2 for a wrong command line.
)";
}

Options parse_options(const std::vector<std::string>& arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // "--name=value" or "--name value".
        std::string name = arg, inline_value;
        bool has_inline = false;
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                name = arg.substr(0, eq);
                inline_value = arg.substr(eq + 1);
                has_inline = true;
            }
        }
        auto value = [&]() -> std::string {
            if (has_inline) return inline_value;
            if (i + 1 >= arguments.size()) throw UsageError(name + " needs a value");
            return arguments[++i];
        };
        if (name == "-h" || name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "-q" || name == "--quiet") {
            options.quiet = true;
        } else if (name == "-o" || name == "--output") {
            options.outputs.emplace_back(value());
        } else if (name == "--settings") {
            options.settings = value();
        } else if (name == "--save-settings") {
            options.save_settings = value();
        } else if (name == "--prefs") {
            options.prefs = value();
        } else if (name == "--die") {
            options.die = value();
            if (options.die.empty()) throw UsageError("--die needs an id or label");
        } else if (name == "--units") {
            options.units = value();
        } else if (name == "--set") {
            const std::string setting = value();
            const auto eq = setting.find('=');
            if (eq == std::string::npos || eq == 0) throw UsageError("--set wants Field=value, not \"" + setting + "\"");
            options.sets.push_back({setting.substr(0, eq), setting.substr(eq + 1)});
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else if (options.label.empty()) {
            options.label = arg;
        } else {
            throw UsageError("one label file at a time: \"" + arg + "\" is one too many");
        }
    }
    if (options.help || options.version) return options;
    if (options.label.empty()) throw UsageError("no label file given");
    if (options.outputs.empty()) throw UsageError("no output given: add -o PLATE.pdf (or .svg, .png, .json)");
    for (const auto& out : options.outputs) {
        const std::string ext = out.extension().string();
        if (ext != ".pdf" && ext != ".svg" && ext != ".png" && ext != ".json")
            throw UsageError("cannot tell how to write \"" + out.string() + "\": use .pdf, .svg, .png or .json");
    }
    return options;
}

} // namespace tessarion_cli
