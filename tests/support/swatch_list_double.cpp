/*
 * These functions fill a swatch list suite whose answers come from the current simulated host's
 * document. A caller gets a list handle from a document, counts or indexes it, then passes a
 * swatch handle on for a colour or a name. Nothing is stored here: handles are recomputed against
 * the current document on each call. The scope object swaps the plug-in's suite pointer and puts
 * the old one back when it ends.
 */
#include "tests/support/swatch_list_double.h"

#include <cstdint>
#include <cstring>

#include "common/suites.h"
#include "simhost/host_call.h"

namespace testing_support {

namespace {

using simhost::enter;
using simhost::SimHost;

// A swatch is named by its index + 1, so a null swatch is never valid.
const simhost::Swatch* swatch_of(HostSwatchRef ref)
{
    auto& swatches = SimHost::current().document().swatches();
    const auto index = reinterpret_cast<std::uintptr_t>(ref);
    // With three swatches, handles 1 to 3 give elements 0 to 2, while 0 and 4 give null. A handle
    // kept after the list shrinks is therefore refused or names whichever swatch now has that
    // index.
    return index >= 1 && index <= swatches.size() ? &swatches[index - 1] : nullptr;
}

HostErr HOST_API GetSwatchList(HostDocumentRef document, HostSwatchListRef* list)
{
    if (HostErr e = enter("SwatchList.GetSwatchList", document)) return e;
    if (!list) return kHostBadParameterErr;
    *list = reinterpret_cast<HostSwatchListRef>(&SimHost::current().document());
    // The list handle is the document's own address, used by the functions below only as a null
    // check.
    return kHostNoErr;
}

int32_t HOST_API CountSwatches(HostSwatchListRef list)
{
    // The return type has no room for an error code, so the result of enter is dropped here.
    enter("SwatchList.CountSwatches", list);
    return list ? static_cast<int32_t>(SimHost::current().document().swatches().size()) : 0;
}

HostSwatchRef HOST_API GetNthSwatch(HostSwatchListRef list, int32_t index)
{
    enter("SwatchList.GetNthSwatch", list, index);
    const auto count = SimHost::current().document().swatches().size();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= count) return nullptr;
    return reinterpret_cast<HostSwatchRef>(static_cast<std::uintptr_t>(index) + 1);
}

HostErr HOST_API GetSwatchColor(HostSwatchRef swatch, HostColor* color)
{
    if (HostErr e = enter("SwatchList.GetSwatchColor", swatch)) return e;
    const simhost::Swatch* s = swatch_of(swatch);
    if (!s || !color) return kHostBadParameterErr;
    *color = s->color;
    return kHostNoErr;
}

HostErr HOST_API GetSwatchName(HostSwatchRef swatch, char* name, int16_t* length)
{
    if (HostErr e = enter("SwatchList.GetSwatchName", swatch)) return e;
    const simhost::Swatch* s = swatch_of(swatch);
    if (!s || !name || !length || *length <= 0) return kHostBadParameterErr;
    // One byte is kept for the terminator: with *length 8 and a ten-character name, seven
    // characters are copied, name[7] is the terminator and *length becomes 7.
    const std::size_t n = std::min<std::size_t>(s->name.size(), static_cast<std::size_t>(*length - 1));
    std::memcpy(name, s->name.data(), n);
    name[n] = '\0';
    *length = static_cast<int16_t>(n);
    return kHostNoErr;
}

} // namespace

const HostSwatchListSuite* swatch_list_double()
{
    static const HostSwatchListSuite suite = {GetSwatchList, CountSwatches, GetNthSwatch, GetSwatchColor,
                                              GetSwatchName};
    return &suite;
}

bool offers_swatch_list(simhost::SimHost& host)
{
    const auto* suite = static_cast<const HostSwatchListSuite*>(host.suites.table(kHostSwatchListSuiteName));
    HostSwatchListRef list = nullptr;
    // A null document is enough for the probe, since any answer but "not implemented", even a
    // bad-parameter error, shows that the suite has code behind it.
    return suite && suite->GetSwatchList(nullptr, &list) != kHostNotImplementedErr;
}

bool simulated_host_offers_swatch_list()
{
    simhost::SimHost probe;
    return offers_swatch_list(probe);
}

SwatchListDouble::SwatchListDouble(simhost::SimHost& host) : saved_(sSwatchList)
{
    // The old pointer is saved in either case, so the destructor can restore it without knowing
    // whether a swap took place.
    if (!offers_swatch_list(host)) sSwatchList = swatch_list_double();
}

SwatchListDouble::~SwatchListDouble() { sSwatchList = saved_; }

} // namespace testing_support
