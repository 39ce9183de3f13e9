#include "simhost/faults.h"

namespace simhost {

void Faults::fail(std::string_view op, int nth, HostErr code)
{
    std::string key(op);
    planned_[key].push_back({calls(op) + nth, code});
}

void Faults::fail_always(std::string_view op, HostErr code) { planned_[std::string(op)].push_back({0, code}); }

void Faults::on_call(std::string_view op, int nth, std::function<void()> action)
{
    std::string key(op);
    hooks_[key].push_back({calls(op) + nth, std::move(action)});
}

void Faults::clear()
{
    calls_.clear();
    planned_.clear();
    hooks_.clear();
}

HostErr Faults::check(std::string_view op)
{
    auto counted = calls_.find(op);
    if (counted == calls_.end()) counted = calls_.emplace(std::string(op), 0).first;
    const int call = ++counted->second;
    // The common case of a run without levers: count only.
    if (planned_.empty() && hooks_.empty()) return kHostNoErr;
    if (auto hooks = hooks_.find(op); hooks != hooks_.end()) {
        // Copy out first: the action may plan more hooks or re-enter the host.
        std::vector<std::function<void()>> due;
        for (const auto& hook : hooks->second)
            if (hook.at_call == call) due.push_back(hook.action);
        for (auto& action : due) action();
    }
    if (auto planned = planned_.find(op); planned != planned_.end())
        for (const auto& p : planned->second)
            if (p.at_call == 0 || p.at_call == call) return p.code;
    return kHostNoErr;
}

int Faults::calls(std::string_view op) const
{
    auto found = calls_.find(op);
    return found == calls_.end() ? 0 : found->second;
}

} // namespace simhost
