// Runs the built tessarion command in a scratch folder of its own, with
// its own configuration folder, and keeps what it wrote and said.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cli_test {

struct Result {
    int status = -1;
    std::string out, err;
};

class CommandRun {
public:
    explicit CommandRun(const std::string& name);
    ~CommandRun();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    // Writes text into a file of the folder; answers its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const;
    // Runs the command with the arguments (each quoted for the shell),
    // and the environment's variables given as NAME=value.
    Result run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) const;
    nlohmann::json json(const std::string& name) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

// A label file of 200 x 100 pt (one user unit is one point) with a die of
// 100 x 50 pt at (50, 25)-(150, 75) in the file, that is page v 25 to 75,
// and art inside it: a spot circle, a process rectangle and a word.
std::string small_label(const std::string& extra = "");

// Every object of the JSON's document at every depth, back to front.
std::vector<nlohmann::json> all_art(const nlohmann::json& plate);
bool is_registration(const nlohmann::json& color);
bool is_white(const nlohmann::json& color);

} // namespace cli_test
