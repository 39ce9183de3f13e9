// AI Action Manager: the host's own commands played by name.  Two are
// offered, "adobe_selectAll" and "adobe_move"; their effect on the document
// is in simhost/document/selection.h.
//
// A parameter block is an MdMemory handle of the host's (so it counts
// against the memory budget, and a block the plug-in never deletes is still
// freed with the host), holding up to kMaxValues typed values by key.
#include <cstring>
#include <string>

#include "host/app_suites.h"
#include "simhost/document/selection.h"
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Written by NewActionParams and zeroed by DeleteActionParams; as_block accepts a handle only
// while it is in place.
constexpr uint32_t kBlockMagic = 0x41637450; // "ActP"
// The fixed limit gives every Block the same size, which as_block uses to recognise one.
constexpr int kMaxValues = 32;

enum class Kind : int32_t { Real = 1, Boolean = 2 };

// Both real and boolean are written each time, the one not in use as 0; kind tells which of them
// counts.
struct Value {
    HostActionKey key;
    Kind kind;
    HostReal real;
    HostBool boolean;
};

// Lies directly in the memory of a handle, so it has to stay plain data: no constructor or
// destructor runs on it. A new block has only magic and count set, and values from index count on
// must not be read.
struct Block {
    uint32_t magic;
    int32_t count;
    Value values[kMaxValues];
};

// Accepts only four-character literals: the array length of 5 includes the terminator, so a
// shorter or longer literal does not compile.
constexpr HostActionKey key(const char (&text)[5])
{
    return static_cast<HostActionKey>(HOST_FOURCC(text[0], text[1], text[2], text[3]));
}

// The key as its four characters, for the journal.
std::string key_text(HostActionKey k)
{
    std::string text;
    // Takes the highest byte first, so 0x686F7A6E reads "hozn". A byte outside printable ASCII
    // becomes a question mark, which keeps the journal readable.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((k >> shift) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

// Turns the plug-in's reference into a block, or null if it is not one. The order of the checks
// matters: the handle must be known to the memory before its size is asked for, and the size must
// match before the magic is read, since a smaller allocation might not even hold one.
Block* as_block(HostActionParamsRef params)
{
    auto handle = reinterpret_cast<HostHandle>(params);
    if (!handle || !SimHost::current().memory.is_handle(handle)) return nullptr;
    int32_t size = 0;
    if (SimHost::current().memory.handle_size(handle, &size) || size != static_cast<int32_t>(sizeof(Block)))
        return nullptr;
    auto* block = static_cast<Block*>(*handle);
    return block->magic == kBlockMagic ? block : nullptr;
}

// Searches the used values only. The pointer leads into the block itself, so set changes the
// stored value by writing through it.
Value* find(Block& block, HostActionKey k)
{
    for (int32_t i = 0; i < block.count; ++i)
        if (block.values[i].key == k) return &block.values[i];
    return nullptr;
}

// Keeps at most one value per key: a key already present is overwritten, its kind included. Only a
// new key takes a slot, so with 32 keys stored, setting one of them again succeeds while a 33rd
// answers out of memory.
HostErr set(HostActionParamsRef params, HostActionKey k, Kind kind, HostReal real, HostBool boolean)
{
    Block* block = as_block(params);
    if (!block) return kHostBadParameterErr;
    Value* value = find(*block, k);
    if (!value) {
        if (block->count >= kMaxValues) return kHostOutOfMemoryErr;
        value = &block->values[block->count++];
    }
    *value = {k, kind, real, boolean};
    return kHostNoErr;
}

// The value under the key, of the kind asked for.
bool get_real(Block& block, HostActionKey k, HostReal* out)
{
    const Value* value = find(block, k);
    // Nothing is converted: a value stored under this key as a boolean counts as absent, and out
    // is left alone.
    if (!value || value->kind != Kind::Real) return false;
    *out = value->real;
    return true;
}

bool get_boolean(Block& block, HostActionKey k, bool* out)
{
    const Value* value = find(block, k);
    if (!value || value->kind != Kind::Boolean) return false;
    *out = value->boolean != 0;
    return true;
}

HostErr play_move(HostActionParamsRef params)
{
    Block* block = as_block(params);
    if (!block) return kHostBadParameterErr;
    HostReal dh = 0, dv = 0;
    bool copy = false, objects = false, patterns = false;
    // All five keys are required, each with its exact kind. They are read before the document is
    // touched, so an incomplete block moves nothing.
    if (!get_real(*block, key("hozn"), &dh) || !get_real(*block, key("vtcl"), &dv) ||
        !get_boolean(*block, key("copy"), &copy) || !get_boolean(*block, key("objt"), &objects) ||
        !get_boolean(*block, key("patn"), &patterns))
        return kHostBadParameterErr;
    // Pattern fills are not modelled: "patn" is read and has no effect.
    return move_selection(SimHost::current().document(), dh, dv, copy, objects);
}

HostErr HOST_API PlayActionEvent(const char* event, int32_t dialog_status, HostActionParamsRef params)
{
    return host_call("ActionManager.PlayActionEvent", args(event, dialog_status, params), [&] {
        if (!event) return kHostBadParameterErr;
        // Comes before the name is compared, so without a document even an unknown event answers
        // kHostCantErr and not kHostNotFoundErr.
        if (!SimHost::current().has_document()) return kHostCantErr;
        if (std::strcmp(event, "adobe_selectAll") == 0) {
            // The parameters are not looked at here, so null will do; play_move rejects null
            // through as_block.
            select_all(SimHost::current().document());
            return kHostNoErr;
        }
        if (std::strcmp(event, "adobe_move") == 0) return play_move(params);
        return kHostNotFoundErr;
    });
}

HostErr HOST_API NewActionParams(HostActionParamsRef* params)
{
    // Done ahead of the call proper, so the caller finds null whenever no block is made.
    if (params) *params = nullptr;
    return host_call("ActionManager.NewActionParams", args(), [&] {
        if (!params) return kHostBadParameterErr;
        HostHandle handle = nullptr;
        // The error of the allocation goes back to the plug-in unchanged, and params keeps the
        // null set above.
        if (HostErr error = SimHost::current().memory.new_handle(sizeof(Block), &handle)) return error;
        auto* block = static_cast<Block*>(*handle);
        block->magic = kBlockMagic;
        block->count = 0;
        *params = reinterpret_cast<HostActionParamsRef>(handle);
        return kHostNoErr;
    });
}

HostErr HOST_API DeleteActionParams(HostActionParamsRef params)
{
    return host_call("ActionManager.DeleteActionParams", args(params), [&] {
        Block* block = as_block(params);
        if (!block) return kHostBadParameterErr;
        // Wiped before the memory is given back, so that bytes left behind do not pass as_block's
        // test for a live block.
        block->magic = 0;
        return SimHost::current().memory.dispose_handle(reinterpret_cast<HostHandle>(params));
    });
}

HostErr HOST_API SetActionReal(HostActionParamsRef params, HostActionKey k, HostReal value)
{
    return host_call("ActionManager.SetActionReal", args(params, described([&] { return key_text(k); }), value),
                     [&] { return set(params, k, Kind::Real, value, 0); });
}

HostErr HOST_API SetActionBoolean(HostActionParamsRef params, HostActionKey k, HostBool value)
{
    return host_call("ActionManager.SetActionBoolean", args(params, described([&] { return key_text(k); }), value),
                     [&] { return set(params, k, Kind::Boolean, 0, value); });
}

} // namespace

const HostActionManagerSuite* action_manager_suite()
{
    static const HostActionManagerSuite suite = {PlayActionEvent, NewActionParams, DeleteActionParams, SetActionReal,
                                                 SetActionBoolean};
    return &suite;
}

} // namespace simhost
