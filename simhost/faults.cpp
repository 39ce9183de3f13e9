#include "simhost/faults.h"

namespace simhost {

Faults::Operation& Faults::operation(std::string_view op)
{
    auto found = operations_.find(op);
    if (found == operations_.end()) found = operations_.emplace(std::string(op), Operation{}).first;
    return found->second;
}

const Faults::Operation* Faults::find(std::string_view op) const
{
    auto found = operations_.find(op);
    return found == operations_.end() ? nullptr : &found->second;
}

void Faults::fail(std::string_view op, int nth, HostErr code)
{
    Operation& o = operation(op);
    o.planned.push_back({o.calls + nth, code});
}

void Faults::fail_always(std::string_view op, HostErr code) { operation(op).planned.push_back({0, code}); }

void Faults::on_call(std::string_view op, int nth, std::function<void()> action)
{
    Operation& o = operation(op);
    o.hooks.push_back({o.calls + nth, std::move(action)});
}

void Faults::watch(std::string_view op, std::function<void(int call)> watch)
{
    operation(op).watches.push_back(std::move(watch));
}

void Faults::clear()
{
    operations_.clear();
    seen_->fill(Seen{});
}

HostErr Faults::check(std::string_view op)
{
    // The table is direct-mapped on the address; a clash only replaces the
    // entry.
    Seen& seen = (*seen_)[(reinterpret_cast<std::uintptr_t>(op.data()) >> 3) % kSeen];
    if (seen.address != op.data() || !seen.name || *seen.name != op) {
        auto found = operations_.find(op);
        if (found == operations_.end()) found = operations_.emplace(std::string(op), Operation{}).first;
        seen = {op.data(), &found->first, &found->second};
    }
    Operation& o = *seen.operation;
    const int call = ++o.calls;
    // The common case of a run without levers: count only.
    if (!o.levers()) return kHostNoErr;
    // Copy out first: an action may plan more hooks or re-enter the host.
    const std::vector<std::function<void(int)>> watches = o.watches;
    for (const auto& watch : watches) watch(call);
    std::vector<std::function<void()>> due;
    for (const auto& hook : o.hooks)
        if (hook.at_call == call) due.push_back(hook.action);
    for (auto& action : due) action();
    for (const auto& p : o.planned)
        if (p.at_call == 0 || p.at_call == call) return p.code;
    return kHostNoErr;
}

int Faults::calls(std::string_view op) const
{
    const Operation* o = find(op);
    return o ? o->calls : 0;
}

} // namespace simhost
