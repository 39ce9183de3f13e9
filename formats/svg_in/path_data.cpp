/*
 * Reads path text one command at a time and replays it as calls on an OutlineBuilder, in absolute
 * coordinates. Each pass of the loop takes a new command letter or keeps the last one, reads that
 * command's arguments in full, and only then draws. The previous command and the last control
 * points carry over between passes for the smooth curves. Success and failure both hand over what
 * the builder holds.
 */
#include "formats/svg_in/path_data.h"

#include <cctype>

#include "formats/svg_in/number_scanner.h"

namespace formats::svg {

namespace {

// Numbers one use of the command takes, the same for its absolute and relative form. An unknown
// letter gives -1, kept apart from the 0 of a close.
int argument_count(char command)
{
    switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm': case 'l': case 't': return 2;
    case 'h': case 'v': return 1;
    case 'c': return 6;
    case 's': case 'q': return 4;
    case 'a': return 7;
    case 'z': return 0;
    default: return -1;
    }
}

} // namespace

bool parse_path_data(std::string_view d, std::vector<Outline>& outlines, std::string& error)
{
    NumberScanner in(d);
    OutlineBuilder builder;
    char command = 0;
    Point last_cubic_control, last_quad_control;
    char previous = 0;
    // What was drawn before the error stays, as SVG renders a path up to
    // its first error.
    auto fail = [&](const char* what) {
        error = std::string(what) + " at character " + std::to_string(in.position() + 1) + " of the path data";
        outlines = builder.take();
        return false;
    };

    in.skip_spaces();
    while (!in.at_end()) {
        const char c = in.peek();
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (argument_count(c) < 0) return fail("unknown path command");
            command = c;
            in.advance();
        } else if (command == 0) {
            return fail("path data must begin with a command");
        } else if (command == 'z' || command == 'Z') {
            // A close takes no arguments, so repeating it for stray text would consume nothing and
            // the loop would never end.
            return fail("number after a close-path command");
        }
        // previous is 0 only until a first command has been drawn, so this tests the first command
        // alone.
        if (previous == 0 && command != 'M' && command != 'm') return fail("path data must begin with moveto");

        const bool relative = std::islower(static_cast<unsigned char>(command));
        const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(command)));
        // Taken once before drawing, so every pair of a relative command counts from the same
        // start: from (10, 10), "c 1 0 2 0 3 0" ends at (13, 10).
        const Point origin = relative ? builder.current() : Point{0, 0};
        double v[7] = {};
        const int n = argument_count(command);
        for (int i = 0; i < n; ++i) {
            in.skip_separators();
            // Arc flags may be packed against what follows: in "a5 5 0 0110 10" they are 0 and 1,
            // then x is 10. Read as a number, "0110" would swallow both flags and x.
            const bool ok = kind == 'a' && (i == 3 || i == 4) ? [&] {
                bool f = false;
                if (!in.flag(f)) return false;
                v[i] = f ? 1 : 0;
                return true;
            }()
                                                          : in.number(v[i]);
            if (!ok) return fail(i == 0 ? "missing coordinates" : "incomplete coordinates");
        }
        auto pt = [&](int i) { return Point{origin.x + v[i], origin.y + v[i + 1]}; };

        switch (kind) {
        case 'm':
            builder.move_to(pt(0));
            // Pairs after a moveto are implicit linetos.
            command = relative ? 'l' : 'L';
            break;
        case 'l': builder.line_to(pt(0)); break;
        // The other coordinate comes from the builder, since origin is (0, 0) for an absolute
        // command.
        case 'h': builder.line_to({origin.x + v[0], builder.current().y}); break;
        case 'v': builder.line_to({builder.current().x, origin.y + v[0]}); break;
        case 'c':
            builder.cubic_to(pt(0), pt(2), pt(4));
            last_cubic_control = pt(2);
            break;
        case 's': {
            const Point p0 = builder.current();
            // Mirrors the last control point about the current point: (8, 3) about (10, 0) gives
            // (12, -3). After any other kind of command the stored control is stale, so the
            // current point stands in.
            const Point c1 = previous == 'c' || previous == 's'
                                 ? Point{2 * p0.x - last_cubic_control.x, 2 * p0.y - last_cubic_control.y}
                                 : p0;
            builder.cubic_to(c1, pt(0), pt(2));
            last_cubic_control = pt(0);
            break;
        }
        case 'q':
            builder.quad_to(pt(0), pt(2));
            last_quad_control = pt(0);
            break;
        case 't': {
            const Point p0 = builder.current();
            const Point control = previous == 'q' || previous == 't'
                                ? Point{2 * p0.x - last_quad_control.x, 2 * p0.y - last_quad_control.y}
                                : p0;
            builder.quad_to(control, pt(0));
            // The mirrored control is stored, not one from the text, so a chain of t commands
            // keeps mirroring its own result.
            last_quad_control = control;
            break;
        }
        case 'a': builder.arc_to(v[0], v[1], v[2], v[3] != 0, v[4] != 0, {origin.x + v[5], origin.y + v[6]}); break;
        case 'z': builder.close_path(); break;
        }
        // The kind just drawn, not command, which a moveto has already changed to a lineto.
        previous = kind;
        in.skip_separators();
    }
    outlines = builder.take();
    return true;
}

} // namespace formats::svg
