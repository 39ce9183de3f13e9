/*
 * Reads a transform attribute one function at a time, turning each into a matrix and multiplying
 * it onto a running total. The caller's result is written once the whole text has been read, so on
 * failure it keeps its old value and error says why. An empty list succeeds with the default
 * Affine.
 */
#include "formats/svg_in/transform_list.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "formats/svg_in/number_scanner.h"

namespace formats::svg {

bool parse_transform(std::string_view text, Affine& result, std::string& error)
{
    NumberScanner in(text);
    Affine total;
    in.skip_separators();
    while (!in.at_end()) {
        std::string name;
        while (!in.at_end() && std::isalpha(static_cast<unsigned char>(in.peek()))) {
            name += in.peek();
            in.advance();
        }
        in.skip_spaces();
        if (name.empty() || in.peek() != '(') {
            error = "bad transform at character " + std::to_string(in.position() + 1);
            return false;
        }
        in.advance();
        double v[6] = {};
        int n = 0;
        in.skip_spaces();
        // Stops at six, the most that a function here takes; a seventh number is then found where
        // ')' should be and fails as bad arguments.
        while (n < 6 && in.number(v[n])) {
            ++n;
            in.skip_separators();
        }
        in.skip_spaces();
        if (in.peek() != ')') {
            error = "bad arguments of " + name + "() in the transform";
            return false;
        }
        in.advance();
        auto wants = [&](int a, int b) {
            if (n == a || n == b) return true;
            error = name + "() in the transform takes " + std::to_string(a) +
                    (a == b ? "" : " or " + std::to_string(b)) + " numbers";
            return false;
        };
        const double rad = v[0] * std::numbers::pi / 180.0;
        Affine m;
        if (name == "matrix") {
            if (!wants(6, 6)) return false;
            m = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate") {
            if (!wants(1, 2)) return false;
            m = Affine::translate(v[0], n == 2 ? v[1] : 0);
        } else if (name == "scale") {
            if (!wants(1, 2)) return false;
            m = Affine::scale(v[0], n == 2 ? v[1] : v[0]);
        } else if (name == "rotate") {
            if (!wants(1, 3)) return false;
            const Affine r{std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 0, 0};
            // Moves the center to the origin, turns, and moves back: rotate(90 10 0) takes (12, 0)
            // to (2, 0), then (0, 2), then (10, 2).
            m = n == 3 ? Affine::translate(v[1], v[2]).after(r).after(Affine::translate(-v[1], -v[2])) : r;
        } else if (name == "skewX") {
            if (!wants(1, 1)) return false;
            m = {1, 0, std::tan(rad), 1, 0, 0};
        } else if (name == "skewY") {
            if (!wants(1, 1)) return false;
            m = {1, std::tan(rad), 0, 1, 0, 0};
        } else {
            error = "unknown transform " + name + "()";
            return false;
        }
        // The new function acts on a point before those already in total: with "translate(10)
        // scale(2)", x = 1 becomes 2, then 12.
        total = total.after(m);
        in.skip_separators();
    }
    result = total;
    return true;
}

} // namespace formats::svg
