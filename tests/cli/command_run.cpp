/*
 * Builds one shell line from a list of arguments, runs it in a scratch folder and reads back the
 * exit status, both output streams and the files written. The constructor makes the folder that
 * the other members rely on, and the destructor deletes it, so results must be read while the
 * CommandRun lives. Successive runs share the folder: stdout.txt and stderr.txt are overwritten,
 * while preferences and plates stay. The free functions supply a sample label and pick through the
 * JSON of the plate.
 */
#include "command_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace cli_test {

namespace {

// A single quote can't stand inside single quotes, so it closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void collect(const nlohmann::json& art, std::vector<nlohmann::json>& out)
{
    out.push_back(art);
    if (art.contains("children"))
        for (const auto& child : art["children"]) collect(child, out);
}

} // namespace

CommandRun::CommandRun(const std::string& name)
{
    // The process id keeps test programs running side by side apart; within one program each live
    // CommandRun needs its own name, since the next line empties the folder.
    folder_ = std::filesystem::temp_directory_path() / ("tessarion-cli-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "config");
}

CommandRun::~CommandRun()
{
    // The error_code form reports failure instead of throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path CommandRun::write(const std::string& name, const std::string& text) const
{
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
}

Result CommandRun::run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) const
{
    std::string command = "cd " + quoted(folder_.string()) + " && XDG_CONFIG_HOME=" + quoted((folder_ / "config").string());
    // An assignment's name must stand unquoted before its value.
    for (const auto& variable : environment) {
        const auto eq = variable.find('=');
        command += " " + variable.substr(0, eq + 1) + quoted(variable.substr(eq + 1));
    }
    command += " " + quoted(TESSARION_COMMAND);
    for (const auto& a : arguments) command += " " + quoted(a);
    command += " > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    Result result;
    // -1 means the shell did not exit normally, so no expected status can match it.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = slurp(folder_ / "stdout.txt");
    result.err = slurp(folder_ / "stderr.txt");
    return result;
}

// A missing file reads as empty text, which parse() rejects by throwing.
nlohmann::json CommandRun::json(const std::string& name) const { return nlohmann::json::parse(slurp(folder_ / name)); }

std::string CommandRun::read(const std::string& name) const { return slurp(folder_ / name); }

std::string small_label(const std::string& extra)
{
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
 xmlns:tessarion="urn:tessarion:svg:1" width="200pt" height="100pt" viewBox="0 0 200 100">
 <defs><linearGradient id="red" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
  <stop offset="0" stop-color="device-cmyk(0 0.91 0.76 0)"/></linearGradient></defs>
 <rect id="die" x="50" y="25" width="100" height="50" fill="none" stroke="#000" tessarion:stroke="registration"/>
 <circle cx="75" cy="50" r="15" fill="url(#red)"/>
 <rect x="100" y="35" width="40" height="30" fill="device-cmyk(1 0 1 0)"/>
 <text x="55" y="70" font-size="6" fill="device-cmyk(0 0 0 1)">Juice</text>
)svg" + extra + "</svg>\n";
}

std::vector<nlohmann::json> all_art(const nlohmann::json& plate)
{
    std::vector<nlohmann::json> out;
    for (const auto& layer : plate["document"]["layers"])
        for (const auto& art : layer["art"]) collect(art, out);
    return out;
}

bool is_registration(const nlohmann::json& color)
{
    return color.value("kind", "") == "custom" && color.value("registration", false);
}

bool is_white(const nlohmann::json& color)
{
    // The kind is tested first because a const lookup of an absent cmyk key is not allowed.
    return color.value("kind", "") == "four" && color["cmyk"] == nlohmann::json::array({0, 0, 0, 0});
}

} // namespace cli_test
