// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetFirstRun[] = "TextRun.GetFirstRun";
constexpr char kGetNextRun[] = "TextRun.GetNextRun";
constexpr char kInsertRun[] = "TextRun.InsertRun";
constexpr char kSetRunCharacters[] = "TextRun.SetRunCharacters";
constexpr char kSetRunCharacterCount[] = "TextRun.SetRunCharacterCount";
constexpr char kGetRunCharacterCount[] = "TextRun.GetRunCharacterCount";
constexpr char kGetRunCharacters[] = "TextRun.GetRunCharacters";
constexpr char kGetRunFontSize[] = "TextRun.GetRunFontSize";
constexpr char kSetRunFontSize[] = "TextRun.SetRunFontSize";
constexpr char kGetRunPaintStyle[] = "TextRun.GetRunPaintStyle";
constexpr char kSetRunPaintStyle[] = "TextRun.SetRunPaintStyle";
} // namespace

const HostTextRunSuite* text_run_suite()
{
    static const HostTextRunSuite suite = {
        NotImplemented<decltype(HostTextRunSuite::GetFirstRun)>::call<kGetFirstRun, true>,
        NotImplemented<decltype(HostTextRunSuite::GetNextRun)>::call<kGetNextRun, true>,
        NotImplemented<decltype(HostTextRunSuite::InsertRun)>::call<kInsertRun, true>,
        NotImplemented<decltype(HostTextRunSuite::SetRunCharacters)>::call<kSetRunCharacters, true>,
        NotImplemented<decltype(HostTextRunSuite::SetRunCharacterCount)>::call<kSetRunCharacterCount, true>,
        NotImplemented<decltype(HostTextRunSuite::GetRunCharacterCount)>::call<kGetRunCharacterCount, true>,
        NotImplemented<decltype(HostTextRunSuite::GetRunCharacters)>::call<kGetRunCharacters, true>,
        NotImplemented<decltype(HostTextRunSuite::GetRunFontSize)>::call<kGetRunFontSize, true>,
        NotImplemented<decltype(HostTextRunSuite::SetRunFontSize)>::call<kSetRunFontSize, true>,
        NotImplemented<decltype(HostTextRunSuite::GetRunPaintStyle)>::call<kGetRunPaintStyle, true>,
        NotImplemented<decltype(HostTextRunSuite::SetRunPaintStyle)>::call<kSetRunPaintStyle, true>,
    };
    return &suite;
}

} // namespace simhost
