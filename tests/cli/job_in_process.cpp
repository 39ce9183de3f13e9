/*
 * Runs a parsed command line as a plate job whose output callbacks collect alerts and errors into
 * the JobRun it returns.
 */
#include "job_in_process.h"

#include <cstdlib>

namespace cli_test {

std::string JobRun::error_text() const
{
    std::string text;
    for (const auto& e : errors) text += e + "\n";
    return text;
}

JobRun run_job(const std::vector<std::string>& arguments, const tessarion_cli::JobLevers& levers)
{
#ifdef _WIN32
    _putenv_s("TESSARION_PLUGIN", TESSARION_PLUGIN_FILE);
#else
    // The 1 replaces a value already set, as _putenv_s does; it then stays for the whole test
    // process.
    setenv("TESSARION_PLUGIN", TESSARION_PLUGIN_FILE, 1);
#endif
    JobRun run;
    tessarion_cli::JobOutput out;
    out.alert = [&](const std::string& text) { run.alerts.push_back(text); };
    out.error = [&](const std::string& text) { run.errors.push_back(text); };
    // Joins the other errors in order of arrival, told apart only by its prefix.
    out.usage_error = [&](const std::string& text) { run.errors.push_back("usage: " + text); };
    out.note = [](const std::string&) {};
    run.status = tessarion_cli::run_plate_job(tessarion_cli::parse_options(arguments), out, levers);
    return run;
}

} // namespace cli_test
