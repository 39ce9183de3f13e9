/*
 * Appends m to the placement of a fill or stroke gradient; colors of other kinds stay as they are.
 */
#include "simhost/document/gradient.h"

#include "simhost/document/matrix.h"

namespace simhost {

void transform_gradients(HostPathStyle& style, const HostMatrix& m)
{
    for (HostColor* color : {&style.fill.color, &style.stroke.color})
        if (color->kind == kHostGradientColor) color->c.gradient.matrix = then(color->c.gradient.matrix, m);
}

} // namespace simhost
