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
    ++clears_;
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
    // A watch or a hook may plan more, clear everything or re-enter the
    // host: each runs from a copy of its own, and what follows it is found
    // again by name.
    const std::uint64_t clears = clears_;
    for (std::size_t i = 0, n = o.watches.size(); i < n && clears == clears_; ++i) {
        const auto watch = o.watches[i];
        watch(call);
    }
    if (clears != clears_) return kHostNoErr;
    std::vector<std::function<void()>> due;
    for (const auto& hook : o.hooks)
        if (hook.at_call == call) due.push_back(hook.action);
    for (auto& action : due) action();
    const Operation* after = find(op);
    if (!after) return kHostNoErr;
    for (const auto& p : after->planned)
        if (p.at_call == 0 || p.at_call == call) return p.code;
    return kHostNoErr;
}

int Faults::calls(std::string_view op) const
{
    const Operation* o = find(op);
    return o ? o->calls : 0;
}

} // namespace simhost
