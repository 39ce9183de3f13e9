// One copy of the selection through the host's Move with Copy.
#include "engine/step_copy.h"

#include "common/message_buffer.h"
#include "common/suites.h"

namespace {

constexpr HostActionKey action_key(char a, char b, char c, char d)
{
    return static_cast<HostActionKey>(HOST_FOURCC(a, b, c, d));
}

} // namespace

HostErr step_copy(HostReal dx, HostReal dy, int32_t copy)
{
    HostActionParamsRef params = nullptr;
    HostErr error = sActionManager->NewActionParams(&params);
    if (error) {
        show_message("Exiting on error 1");
        return error;
    }
    if (params) {
        // What these settings answer is not looked at: a value the block
        // lacks makes the move itself fail.
        sActionManager->SetActionReal(params, action_key('h', 'o', 'z', 'n'), dx);
        sActionManager->SetActionReal(params, action_key('v', 't', 'c', 'l'), dy);
        sActionManager->SetActionBoolean(params, action_key('c', 'o', 'p', 'y'), copy);
        sActionManager->SetActionBoolean(params, action_key('o', 'b', 'j', 't'), 1);
        sActionManager->SetActionBoolean(params, action_key('p', 'a', 't', 'n'), 0);
    }
    error = sActionManager->PlayActionEvent("adobe_move", kHostActionDialogOff, params);
    if (error) {
        sActionManager->DeleteActionParams(params);
        show_message("Exiting on error 2");
        return error;
    }
    error = sActionManager->DeleteActionParams(params);
    if (error) {
        show_message("Exiting on error 3");
        return error;
    }
    return kHostNoErr;
}
