#include "simhost/preferences.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

#include "simhost/platform/file_lock.h"
#include "simhost/platform/new_file.h"

namespace simhost {

namespace {

constexpr std::string_view kHeader = "# Tessarion host preferences\n";

std::string escape(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        default: out += text[i];
        }
    }
    return out;
}

std::vector<std::string_view> split_tabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::optional<Preferences::Value> read_value(std::string_view type, std::string_view text)
{
    if (type == "string") return unescape(text);
    if (type == "bool") {
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    }
    if (type == "int") {
        int32_t v = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return v;
    }
    if (type == "real") {
        // strtod also reads infinities and not-a-number, which no preference
        // holds: such a line is as unreadable as any other.
        const std::string copy(text);
        char* end = nullptr;
        const double v = std::strtod(copy.c_str(), &end);
        if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

std::string value_text(const Preferences::Value& value)
{
    struct {
        std::string operator()(bool v) const { return std::string("bool\t") + (v ? "true" : "false"); }
        std::string operator()(int32_t v) const { return "int\t" + std::to_string(v); }
        std::string operator()(double v) const
        {
            char text[64];
            std::snprintf(text, sizeof text, "real\t%.17g", v);
            return text;
        }
        std::string operator()(const std::string& v) const { return "string\t" + escape(v); }
    } visit;
    return std::visit(visit, value);
}

namespace fs = std::filesystem;

// What a change of the file writes: the file itself, or the file a link
// (or a chain of them) names, which need not exist yet.
fs::path written_place(const fs::path& file)
{
    fs::path place = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(place, error)) return place;
        const fs::path target = fs::read_symlink(place, error);
        if (error) return place;
        place = target.is_absolute() ? target : place.parent_path() / target;
    }
    return place;
}

fs::path with_suffix(const fs::path& file, std::string_view suffix)
{
    fs::path named = file;
    named += std::string(suffix);
    return named;
}

// Temporary files are named like the file with this and 16 hex digits added.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryDigits = 16;

std::string random_digits()
{
    // The clock and a count are mixed in where random_device is weak; the
    // name is only a first guess, made good by create_new_file.
    static std::atomic<uint64_t> count{0};
    std::random_device device;
    uint64_t bits = (static_cast<uint64_t>(device()) << 32) ^ device();
    bits ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    bits ^= ++count * 0x9E3779B97F4A7C15ull;
    char digits[kTemporaryDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(bits));
    return digits;
}

// A temporary file of a name of its own beside the file, open for writing.
std::pair<fs::path, std::FILE*> new_temporary(const fs::path& file)
{
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temporary = with_suffix(file, std::string(kTemporaryInfix) + random_digits());
        if (std::FILE* opened = platform::create_new_file(temporary, error)) return {std::move(temporary), opened};
        if (error != std::errc::file_exists) break;
    }
    throw std::system_error(error, "cannot make a temporary file beside it");
}

bool is_temporary_of(const fs::path& entry, const std::string& name)
{
    const std::string entry_name = entry.filename().string();
    const std::string prefix = name + std::string(kTemporaryInfix);
    if (entry_name.size() != prefix.size() + kTemporaryDigits || entry_name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return entry_name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

// Every writer holds the lock while its temporary file exists: one found
// under the lock was left by a writer that was killed.
void remove_abandoned_temporaries(const fs::path& file)
{
    std::error_code error;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    std::vector<fs::path> abandoned;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (is_temporary_of(entry->path(), name)) abandoned.push_back(entry->path());
    for (const fs::path& temporary : abandoned) fs::remove(temporary, error);
}

// The text of the file, or nothing when there is no file.
std::optional<std::string> read_text(const fs::path& file)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) throw std::system_error(error);
    if (status.type() == fs::file_type::directory)
        throw std::system_error(std::make_error_code(std::errc::is_a_directory));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::system_error(std::make_error_code(std::errc::permission_denied));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::system_error(std::make_error_code(std::errc::io_error));
    return text.str();
}

// Writes the text to a temporary file beside the file, with the file's
// permissions, and puts it in the file's place; the file is as it was on
// any failure, and the temporary file gone.
void replace_text(const fs::path& file, const std::string& text)
{
    auto [temporary, out] = new_temporary(file);
    std::error_code error;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) error = std::make_error_code(std::errc::io_error);
    if (!error) {
        const fs::file_status old = fs::status(file, error);
        error.clear();
        if (fs::exists(old)) fs::permissions(temporary, old.permissions(), error);
    }
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::system_error(error);
    }
}

} // namespace

std::string write_preferences(const std::map<Preferences::Key, Preferences::Value>& values)
{
    std::string text(kHeader);
    for (const auto& [key, value] : values) {
        const std::string typed = value_text(value);
        const std::size_t tab = typed.find('\t');
        text += typed.substr(0, tab) + '\t' + escape(key.first) + '\t' + escape(key.second) + typed.substr(tab) + '\n';
    }
    return text;
}

std::map<Preferences::Key, Preferences::Value> read_preferences(std::string_view text)
{
    std::map<Preferences::Key, Preferences::Value> values;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const auto fields = split_tabs(line);
        if (fields.size() != 4) continue;
        if (auto value = read_value(fields[0], fields[3]))
            values[{unescape(fields[1]), unescape(fields[2])}] = std::move(*value);
    }
    return values;
}

void Preferences::use_file(std::filesystem::path file)
{
    std::optional<std::string> text;
    try {
        // Read under the writers' lock: on Windows a file cannot be opened
        // while another host renames its replacement over it.  A folder
        // where no lock can be made is read as it is.
        std::optional<platform::FileLock> lock;
        std::error_code error;
        if (fs::exists(file, error)) {
            try {
                lock.emplace(with_suffix(written_place(file), ".lock"));
            } catch (const std::system_error&) {
            }
        }
        text = read_text(file);
    } catch (const std::system_error& e) {
        throw PreferencesError("cannot read the preferences file " + file.string() + ": " + e.code().message());
    }
    values_ = text ? read_preferences(*text) : Values{};
    file_ = std::move(file);
    write_failure_.reset();
}

bool Preferences::contains(std::string_view prefix, std::string_view key) const
{
    return values_.count(Key{prefix, key}) != 0;
}

void Preferences::put(std::string_view prefix, std::string_view key, Value value)
{
    if (const double* real = std::get_if<double>(&value); real && !std::isfinite(*real))
        throw std::invalid_argument("a real preference is a finite number");
    // Held changes are made twice (to the values, then to the file): the
    // edit owns what it stores.
    change([key = Key{prefix, key}, value = std::move(value)](Values& values) { values[key] = value; });
}

void Preferences::erase(std::string_view prefix, std::string_view key)
{
    change([key = Key{prefix, key}](Values& values) { values.erase(key); });
}

void Preferences::clear()
{
    change([](Values& values) { values.clear(); });
}

void Preferences::hold_changes()
{
    if (holding_) return;
    holding_ = true;
    before_held_ = values_;
}

void Preferences::write_held()
{
    holding_ = false;
    auto held = std::exchange(held_, {});
    before_held_.clear();
    if (held.empty()) return;
    change([&held](Values& values) {
        for (const auto& edit : held) edit(values);
    });
}

void Preferences::drop_held()
{
    if (!holding_) return;
    holding_ = false;
    held_.clear();
    values_ = std::exchange(before_held_, {});
}

void Preferences::change(const std::function<void(Values&)>& edit)
{
    if (holding_) {
        edit(values_);
        held_.push_back(edit);
        return;
    }
    if (!file_) {
        edit(values_);
        return;
    }
    try {
        const fs::path place = written_place(*file_);
        const platform::FileLock lock(with_suffix(place, ".lock"));
        // What the file holds now, other hosts' changes included.
        const std::optional<std::string> text = read_text(place);
        Values values = text ? read_preferences(*text) : Values{};
        edit(values);
        remove_abandoned_temporaries(place);
        replace_text(place, write_preferences(values));
        values_ = std::move(values);
    } catch (const std::system_error& e) {
        std::string reason = "cannot write the preferences file " + file_->string() + ": " + e.code().message();
        if (!write_failure_) write_failure_ = reason;
        throw PreferencesError(reason);
    }
}

} // namespace simhost
