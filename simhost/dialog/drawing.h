// What a drawer drew, recorded so that a test sees it: the bounds it was
// given and each operation in order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/types.h"

namespace simhost {

struct DrawOp {
    enum class Kind { DefaultDraw, SetColor, Rect, Picture };
    Kind kind = Kind::DefaultDraw;
    int32_t color = 0;           // SetColor; Rect and Picture: the color then current
    HostIntRect rect{};          // Rect
    int32_t picture_id = 0;      // Picture
    HostIntPoint top_left{};     // Picture
    int32_t width = 0, height = 0; // Picture: the bitmap's size in pixels
};

struct Drawing {
    std::optional<int32_t> item_id; // nothing: the dialog itself
    HostIntRect bounds{};
    std::vector<DrawOp> ops;
};

// The drawer a draw procedure is given: the drawing it adds to and the
// current color.
struct Drawer {
    Drawing* drawing = nullptr;
    int32_t color = 0; // kAdmBlackColor
};

} // namespace simhost
