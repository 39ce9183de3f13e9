// Facts about the running system that a test checks the host against; each
// platform answers them its own way (tests/support/posix, tests/support/win32).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The built plug-in's file, as this platform's loader is to open it.
const char* plugin_file();
// The resource script compiled into the .res image the plug-in carries.
std::filesystem::path compiled_resources_file();

// Whether the library is mapped into this process now.
bool library_in_memory(const char* file);

// The names the library's file exports, as the system's loader sees them.
std::vector<std::string> exported_names(const char* file);

// The running test program: a file of code that is not a plug-in.
std::filesystem::path this_program();

// What ends a line of a file written in text mode: CR LF on Windows.
const char* text_line_end();

} // namespace testing_support
