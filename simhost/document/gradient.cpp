/*
 * Keeps a style's gradients attached to art that is transformed, by appending the matrix to each
 * gradient's own placement; colors of other kinds are left alone.
 */
#include "simhost/document/gradient.h"

#include "simhost/document/matrix.h"

namespace simhost {

void transform_gradients(HostPathStyle& style, const HostMatrix& m)
{
    for (HostColor* color : {&style.fill.color, &style.stroke.color})
        if (color->kind == kHostGradientColor) color->c.gradient.matrix = then(color->c.gradient.matrix, m);
}

bool has_gradient(const HostPathStyle& style)
{
    return style.fill.color.kind == kHostGradientColor || style.stroke.color.kind == kHostGradientColor;
}

} // namespace simhost
