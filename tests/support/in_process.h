// Calling the plug-in's routines directly (its code is linked into every
// test program) with a simulated host behind them:
//
//     testing_support::InProcess p;                 // a host, its suites held
//     auto label = simhost::fixtures::add_label(p.host.document());
//     HostHandle params = p.parameters(testing_support::grid(3, 2));
//     go_Tessarel(&p.filter_message(params));
//
// The suites are acquired from the host into the plug-in's suite pointers
// exactly as PluginMain acquires them around a message, and released when
// the object goes; the journal is cleared after the acquisition.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "params/step_params.h"
#include "plugin/suite_table.h"
#include "simhost/sim_host.h"

namespace testing_support {

// Holds every suite of the plug-in's table while it lives.
class HeldSuites {
public:
    explicit HeldSuites(simhost::SimHost& host)
        : basic_(static_cast<const HostBasicSuite*>(host.suites.table(kHostBasicSuiteName)))
    {
        EXPECT_EQ(acquire_suites(basic_), kHostNoErr);
    }
    ~HeldSuites() { release_suites(basic_); }
    HeldSuites(const HeldSuites&) = delete;
    HeldSuites& operator=(const HeldSuites&) = delete;

private:
    const HostBasicSuite* basic_;
};

// A record for a grid of across columns and around rows, every mark off.
inline StepParams grid(int32_t across, int32_t around, float around_gap = 0, float across_gap = 0)
{
    StepParams record;
    std::memset(&record, 0, sizeof record);
    record.AcrossQuantity = across;
    record.AroundQuantity = around;
    record.AroundGap = around_gap;
    record.AcrossGap = across_gap;
    record.DistortionAmt = 100;
    return record;
}

struct InProcess {
    simhost::SimHost host;
    HeldSuites suites{host};
    HostFilterMessage message{};

    // The journal starts after the suites are held: a test sees its own calls.
    InProcess() { host.journal.clear(); }

    // A parameter handle of the host holding the record, as the filter's
    // parameter handle would.
    HostHandle parameters(const StepParams& record)
    {
        HostHandle handle = nullptr;
        EXPECT_EQ(host.memory.new_handle(sizeof(StepParams), &handle), kHostNoErr);
        std::memcpy(*handle, &record, sizeof record);
        return handle;
    }

    // The message of a Go for the parameter handle.
    HostFilterMessage& filter_message(HostHandle parameters)
    {
        message = HostFilterMessage{};
        message.d.basic = static_cast<const HostBasicSuite*>(host.suites.table(kHostBasicSuiteName));
        message.parameters = parameters;
        return message;
    }
};

} // namespace testing_support
