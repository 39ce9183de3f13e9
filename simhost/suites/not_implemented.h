// An operation that this host does not offer yet: recorded like every call,
// and answering kHostNotImplementedErr, or an empty value for operations
// that answer a value.
#pragma once

#include <type_traits>

#include "simhost/host_call.h"

namespace simhost {

template <typename F> struct NotImplemented;

template <typename R, typename... A> struct NotImplemented<R(HOST_API*)(A...)> {
    template <const char* Op, bool AnswersError> static R HOST_API call(A...)
    {
        const HostErr planned = enter(Op);
        if constexpr (AnswersError)
            return planned ? planned : kHostNotImplementedErr;
        else if constexpr (!std::is_void_v<R>)
            return R{};
    }
};

} // namespace simhost
