/*
 * Starts the plug-in on a document with one selected rectangle, then reads back the parameter
 * dialog the host last recorded. A missing dialog or item throws, which ends the test there, while
 * dialog_shown answers false.
 */
#include "tests/support/dialog_host.h"

#include <stdexcept>

#include "simhost/fixtures.h"

namespace testing_support {

DialogHost::DialogHost(int16_t ruler)
{
    // The base class has already loaded the plug-in, which must come before Startup.
    filter = &start();
    host.document().set_ruler_units(ruler);
    // A die stroked 1 point wide: its visible bounds are a point larger.
    simhost::fixtures::select(simhost::fixtures::add_rect(host.document(), {100, 100 + kDieHeight, 100 + kDieWidth, 100},
                                                          simhost::fixtures::stroked(1)));
}

const simhost::Dialog& DialogHost::dialog() const
{
    // The cast lets a const method reach the dialog manager.
    const simhost::Dialog* last = const_cast<simhost::SimHost&>(host).dialog_manager().last(kParameterDialog);
    if (!last) throw std::runtime_error("the parameter dialog never opened");
    return *last;
}

bool DialogHost::dialog_shown() const
{
    const simhost::Dialog* last = const_cast<simhost::SimHost&>(host).dialog_manager().last(kParameterDialog);
    return last && last->shown;
}

const simhost::Item& DialogHost::item(int32_t id) const
{
    const simhost::Item* found = dialog().item(id);
    if (!found) throw std::runtime_error("no item " + std::to_string(id));
    return *found;
}

} // namespace testing_support
