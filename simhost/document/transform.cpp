#include "simhost/document/transform.h"

#include <cstring>
#include <functional>
#include <unordered_map>

#include "host/art_suites.h"
#include "simhost/document/bounds_cache.h"
#include "simhost/document/document.h"
#include "simhost/document/matrix.h"
#include "simhost/document/placed_data.h"
#include "simhost/document/text_data.h"

namespace simhost {

namespace {

// The style a transform leaves: its gradients moved by m (when moved is
// set) and its stroke width scaled.  Objects that shared a style before a
// transform by the same matrix and scale share the transformed one too, so
// that the move action and the distortion leave copies sharing their
// styles.  The table holds what it made, and is let go past a bound.
class TransformedStyles {
public:
    // Answers whether a new record was made.
    bool transform(SharedStyle& style, const HostMatrix* moved, HostReal line_scale)
    {
        Key key{style.identity(), moved ? *moved : HostMatrix{}, moved != nullptr, line_scale};
        auto found = made_.find(key);
        if (found != made_.end()) {
            style = found->second.after;
            return false;
        }
        if (made_.size() >= kMaxStyles) made_.clear();
        SharedStyle before = style;
        HostPathStyle& written = style.edit();
        if (moved) transform_gradients(written, *moved);
        written.stroke.width *= line_scale;
        key.source = before.identity();
        made_.emplace(key, Made{std::move(before), style});
        return true;
    }

private:
    static constexpr std::size_t kMaxStyles = 1 << 14;
    struct Key {
        const void* source;
        HostMatrix m;
        bool moved;
        HostReal line_scale;
        bool operator==(const Key& other) const
        {
            return source == other.source && moved == other.moved && std::memcmp(&m, &other.m, sizeof m) == 0 &&
                   std::memcmp(&line_scale, &other.line_scale, sizeof line_scale) == 0;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            std::uint32_t words[7];
            std::memcpy(words, &key.m, sizeof key.m);
            std::memcpy(&words[6], &key.line_scale, sizeof key.line_scale);
            std::size_t hash = std::hash<const void*>()(key.source) ^ key.moved;
            for (std::uint32_t w : words) hash = (hash ^ w) * 0x100000001b3ull;
            return hash;
        }
    };
    struct Made {
        SharedStyle before; // kept, so that its address names no other record
        SharedStyle after;
    };
    std::unordered_map<Key, Made, KeyHash> made_;
};

void transform_style(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags)
{
    const bool moves = (flags & kHostTransformFillGradients) && has_gradient(art.style);
    const HostReal scale = (flags & kHostTransformLineWidths) && art.type != kHostTextArt ? line_scale : 1;
    if (!moves && scale == 1) return;
    thread_local TransformedStyles styles;
    if (styles.transform(art.style, moves ? &m : nullptr, scale) && art.document())
        art.document()->memory.add(SharedStyle::kRecordBytes);
}

void transform_leaf(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags, bool move_action)
{
    forget_bounds(art);
    if (flags & kHostTransformObjects) {
        const std::size_t grown = art.segments.transform(m, move_action);
        if (art.document()) art.document()->memory.add(grown);
        if (art.text()) transform_text(art, m);
        if (art.placed()) art.placed()->matrix = then(art.placed()->matrix, m);
    }
    transform_style(art, m, line_scale, flags);
    if ((flags & kHostTransformFillGradients) && art.text())
        for (auto& run : art.text()->runs) transform_gradients(run.paint, m);
}

void transform_art(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags, bool move_action)
{
    if (art.is_container()) {
        if (flags & kHostTransformChildren)
            Document::for_each_in(art, [&](Art& inner) {
                if (!inner.is_container())
                    transform_art(inner, m, line_scale, flags & ~kHostTransformChildren, move_action);
            });
        return;
    }
    transform_leaf(art, m, line_scale, flags, move_action);
    if (art.type == kHostPluginArt && art.result())
        transform_art(*art.result(), m, line_scale, flags | kHostTransformChildren, move_action);
}

} // namespace

void transform_in_place(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags)
{
    transform_art(art, m, line_scale, flags, false);
}

void move_in_place(Art& art, HostReal dh, HostReal dv)
{
    // Every object the move action moves is moved by the same matrix: paths
    // that share their segments take the same step.  Gradients move
    // with their art.
    transform_art(art, translation(dh, dv), 1,
                  kHostTransformObjects | kHostTransformFillGradients | kHostTransformChildren, true);
}

} // namespace simhost
