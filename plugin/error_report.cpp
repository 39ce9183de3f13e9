#include "plugin/error_report.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "common/suites.h"
#include "plugin/counted_string.h"

namespace {
// String list indexes are 16-bit: the search stops before they run out.
constexpr int16_t kLastCodeIndex = 32765;
} // namespace

void report_error(HostMessageData* message, HostErr code)
{
    // The dialog's set-up needs the Item suite too: after a failed
    // acquisition of it the Dialog suite alone may be held.
    if (code == kHostNoErr || code == kHostCancelErr || !sAdmBasic || !sAdmDialog || !sAdmItem) return;

    // Pairs of a code at an odd index and its message; an empty entry ends
    // the list, and the pair before it is "<Others>".
    char entry[kErrorTextSize];
    int16_t index = 1;
    bool matched = false;
    for (; index <= kLastCodeIndex; index = static_cast<int16_t>(index + 2)) {
        sAdmBasic->GetIndexString(message->self, kErrorStringList, index, entry, kErrorTextSize);
        if (entry[0] == '\0') break;
        if (entry_to_code(entry) == code) {
            matched = true;
            break;
        }
    }
    const int16_t message_index = static_cast<int16_t>(matched ? index + 1 : index - 1);
    if (message_index < 1) return;

    ErrorTexts texts = {};
    sAdmBasic->GetIndexString(message->self, kErrorStringList, message_index, texts.message, kErrorTextSize);
    if (texts.message[0] == '\0') return;
    code_to_text(code, texts.code);
    show_error_dialog(message, &texts);
}

int32_t show_error_dialog(HostMessageData* message, ErrorTexts* texts)
{
    if (sAdmDialog) sAdmDialog->Modal(message->self, "Error Dialog", kErrorDialogId, kAdmModalStyle, ErrorDlgInitProc, texts);
    return 0;
}

HostErr HOST_API ErrorDlgInitProc(AdmDialogRef dialog)
{
    sAdmItem->SetNotifyProc(sAdmDialog->GetItem(dialog, 1), sAdmItem->DefaultNotify);
    const ErrorTexts* texts = static_cast<const ErrorTexts*>(sAdmDialog->GetUserData(dialog));
    if (!texts) return kHostNoErr;
    sAdmItem->SetText(sAdmDialog->GetItem(dialog, 2), texts->message);
    sAdmItem->SetText(sAdmDialog->GetItem(dialog, 3), texts->code);
    return kHostNoErr;
}

HostErr entry_to_code(char* entry)
{
    if (entry[0] == '-' || (entry[0] >= '0' && entry[0] <= '9')) {
        HostReal value = 0;
        if (sUser && to_counted_string(entry)) sUser->CountedStringToReal(reinterpret_cast<unsigned char*>(entry), &value);
        // Toward zero, then to 16 bits.
        const double whole = std::trunc(static_cast<double>(value));
        const double bounded = std::fmax(std::fmin(whole, INT32_MAX), INT32_MIN);
        return static_cast<int16_t>(static_cast<int32_t>(bounded));
    }
    uint32_t code = 0;
    for (int i = 0, ended = 0; i < 4; ++i) {
        ended = ended || entry[i] == '\0';
        code = (code << 8) | (ended ? 0u : static_cast<unsigned char>(entry[i]));
    }
    return static_cast<HostErr>(code);
}

void code_to_text(HostErr code, char* text)
{
    const uint32_t upper = static_cast<uint32_t>(code) >> 16;
    if (upper == 0 || upper == 0xFFFF) {
        if (sUser && !sUser->RealToCountedString(static_cast<HostReal>(code), 0, reinterpret_cast<unsigned char*>(text))) {
            to_terminated_string(text);
        } else {
            std::snprintf(text, kErrorTextSize, "%d", static_cast<int>(code));
        }
        return;
    }
    for (int i = 0; i < 4; ++i) text[i] = static_cast<char>((static_cast<uint32_t>(code) >> (24 - 8 * i)) & 0xFF);
    text[4] = '\0';
}
