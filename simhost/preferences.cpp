#include "simhost/preferences.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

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
        // strtod also reads the infinities and not-a-number the writer may write.
        const std::string copy(text);
        char* end = nullptr;
        const double v = std::strtod(copy.c_str(), &end);
        if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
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
    std::map<Key, Value> loaded;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw PreferencesError("cannot read the preferences file " + file.string());
        std::ostringstream text;
        text << in.rdbuf();
        loaded = read_preferences(text.str());
    }
    values_ = std::move(loaded);
    file_ = std::move(file);
}

bool Preferences::contains(std::string_view prefix, std::string_view key) const
{
    return values_.count(Key{prefix, key}) != 0;
}

void Preferences::put(std::string_view prefix, std::string_view key, Value value)
{
    auto values = values_;
    values[Key{prefix, key}] = std::move(value);
    commit(std::move(values));
}

void Preferences::erase(std::string_view prefix, std::string_view key)
{
    auto values = values_;
    values.erase(Key{prefix, key});
    commit(std::move(values));
}

void Preferences::clear() { commit({}); }

void Preferences::commit(std::map<Key, Value> values)
{
    save(values);
    values_ = std::move(values);
}

void Preferences::save(const std::map<Key, Value>& values) const
{
    if (!file_) return;
    std::filesystem::path temporary = *file_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << write_preferences(values);
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw PreferencesError("cannot write the preferences file " + file_->string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, *file_, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw PreferencesError("cannot replace the preferences file " + file_->string() + ": " + error.message());
    }
}

} // namespace simhost
