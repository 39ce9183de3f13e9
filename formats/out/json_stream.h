// A JSON text written as it goes: objects, arrays, keys and values, with
// the commas put where they belong.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

class JsonStream {
public:
    explicit JsonStream(std::ostream& out) : out_(out) {}

    JsonStream& begin_object();
    JsonStream& end_object();
    JsonStream& begin_array();
    JsonStream& end_array();
    JsonStream& key(std::string_view name);
    JsonStream& value(std::string_view text);
    JsonStream& value(const char* text) { return value(std::string_view(text)); }
    JsonStream& value(const std::string& text) { return value(std::string_view(text)); }
    JsonStream& value(double number);   // single-precision shortest form; not finite: null
    JsonStream& value(long long number);
    JsonStream& value(int number) { return value(static_cast<long long>(number)); }
    JsonStream& value(bool flag);
    JsonStream& null();

private:
    void before_value();

    std::ostream& out_;
    std::vector<bool> first_; // one per open container: nothing written in it yet
    bool after_key_ = false;
};

} // namespace formats
