// Moving, turning and scaling art that stands in the document, through the
// host's transform of art.  The host transforms one object at a time (the
// children flag is never set), so the walks descend into containers
// themselves.
#include "colortext/art_transforms.h"

#include <cmath>

#include "common/suites.h"

// Object, fill gradients, fill patterns, stroke patterns and line widths.
#define kTransformFlags                                                                                   \
    (kHostTransformObjects | kHostTransformFillGradients | kHostTransformFillPatterns |                  \
     kHostTransformStrokePatterns | kHostTransformLineWidths)

static HostPoint centre_of(const HostRect* r)
{
    HostPoint c;
    c.h = r->left + (r->right - r->left) / 2;
    c.v = r->bottom + (r->top - r->bottom) / 2;
    return c;
}

HostErr transform_art(HostArtRef art, HostReal dx, HostReal dy, HostReal angle, HostReal sx, HostReal sy)
{
    const HostReal line_scale = sRealMath->SquareRoot(sx) * sRealMath->SquareRoot(sy);

    HostArtType type = 0;
    HostErr error = sArt->GetArtType(art, &type);
    if (error || type == kHostGroupArt) return error;

    // Without bounds there is no centre to turn or scale about.
    HostRect bounds;
    error = sArt->GetArtBounds(art, &bounds);
    if (error) return error;
    const HostPoint c = centre_of(&bounds);

    HostMatrix m;
    sRealMath->MatrixSetTranslate(&m, -c.h, -c.v);
    sRealMath->MatrixConcatTranslate(&m, dx, dy);
    sRealMath->MatrixConcatRotate(&m, angle);
    sRealMath->MatrixConcatScale(&m, sx, sy);
    sRealMath->MatrixConcatTranslate(&m, c.h, c.v);
    return sTransformArt->TransformArt(art, &m, line_scale, kTransformFlags);
}

// What a walk does to the container itself and to every leaf.
typedef HostErr (*ArtStep)(HostArtRef art, HostReal a, HostReal b);

// Applies step to art and, for groups and compound paths, to every member
// at every depth, and for plug-in objects to the art they hold.  The first
// failure stops the walk.
static HostErr walk_art(HostArtRef art, ArtStep step, HostReal a, HostReal b)
{
    HostArtType type = 0;
    static_cast<void>(sArt->GetArtType(art, &type)); // a failed query walks art as a leaf

    if (type == kHostGroupArt || type == kHostCompoundPathArt) {
        HostErr error = step(art, a, b);
        if (error) return error;
        HostArtRef child = nullptr;
        error = sArt->GetArtFirstChild(art, &child);
        while (!error && child) {
            error = walk_art(child, step, a, b);
            if (!error) error = sArt->GetArtSibling(child, &child);
        }
        return error;
    }
    if (type == kHostPluginArt) {
        HostArtRef result = nullptr;
        HostErr error = sPluginGroup->GetPluginArtResultArt(art, &result);
        if (error) return error;
        return walk_art(result, step, a, b);
    }
    return step(art, a, b);
}

static HostErr translate_step(HostArtRef art, HostReal dx, HostReal dy)
{
    return transform_art(art, dx, dy, 0, 1, 1);
}

static HostErr rotate_step(HostArtRef art, HostReal angle, HostReal unused)
{
    static_cast<void>(unused);
    return rotate_about_center(&art, 1, angle);
}

HostErr translate_art(HostArtRef art, HostReal dx, HostReal dy) { return walk_art(art, translate_step, dx, dy); }

HostErr rotate_art(HostArtRef art, HostReal angle) { return walk_art(art, rotate_step, angle, 0); }

HostErr rotate_about_center(HostArtRef* list, int32_t count, HostReal angle)
{
    if (count <= 0 || !list) return kHostCantErr;

    HostRect bounds = {0, 0, 0, 0};
    HostErr result = sArt->GetArtBounds(list[0], &bounds);
    const HostPoint pivot = centre_of(&bounds);

    for (int32_t i = 0; i < count && !result; ++i) {
        result = sArt->GetArtBounds(list[i], &bounds);
        if (result) break;
        const HostPoint c = centre_of(&bounds);
        HostPoint d;
        d.h = pivot.h - c.h;
        d.v = pivot.v - c.v;

        result = transform_art(list[i], 0, 0, angle / 180 * 3.1415927f, 1, 1);
        if (result || d.h == 0) continue;

        // Carry the object around the pivot by the same angle.
        const HostReal r = std::sqrt(d.h * d.h + d.v * d.v);
        const HostReal direction = static_cast<HostReal>(std::atan(static_cast<double>(d.v / d.h)) / 0.017453292519444445);
        const HostReal beta = (direction + angle) * 3.1415927f / 180;
        HostPoint move;
        if (d.h > 0) {
            move.h = d.h - r * std::cos(beta);
            move.v = d.v - r * std::sin(beta);
        } else {
            move.h = d.h + r * std::cos(beta);
            move.v = d.v + r * std::sin(beta);
        }
        result = transform_art(list[i], move.h, move.v, 0, 1, 1);
    }
    return result;
}
