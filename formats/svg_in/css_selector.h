// CSS selectors as style sheets in SVG files write them, matched against
// the file's elements: type, universal, #id, .class, attribute selectors
// ([a], =, ~=, |=, ^=, $=, *=, with the i flag), the structural
// pseudo-classes (:root, :empty, :first-child, :last-child, :only-child,
// :nth-child() and their -of-type forms), :lang() (by xml:lang or lang),
// :not(), :is() and :where(), joined
// by the descendant, child (>), next-sibling (+) and later-sibling (~)
// combinators.  The pseudo-classes of a user's actions (:hover, :focus,
// :visited and the like) are valid and never match a printed label;
// pseudo-elements match nothing either.  A selector that uses anything else
// is invalid, and CSS drops the rule that holds it; so is one of more than
// 64 compounds or with :not() and :is() nested more than 16 deep.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <libxml/tree.h>

namespace formats::svg {

class SelectorMemo;

// (ids, classes + attributes + pseudo-classes, types), compared in that order.
struct Specificity {
    int ids = 0, classes = 0, types = 0;
    friend auto operator<=>(const Specificity&, const Specificity&) = default;
    Specificity& operator+=(const Specificity& o)
    {
        ids += o.ids;
        classes += o.classes;
        types += o.types;
        return *this;
    }
};

class Selector {
public:
    // One selector of a list (no commas); nothing when it is invalid or
    // uses what this reader does not know.
    static std::optional<Selector> parse(std::string_view text);
    // A comma-separated list; nothing when any of its selectors is invalid.
    static std::optional<std::vector<Selector>> parse_list(std::string_view text);

    bool matches(const xmlNode* element, SelectorMemo& positions) const;
    Specificity specificity() const;

    // What an element must be for the selector's last compound to match,
    // so a style sheet need only try its rules on likely elements: its id,
    // else a class, else its type; None when the compound names none.
    enum class Key { None, Id, Class, Type };
    Key key_kind() const;
    std::string key() const;

    struct Compound;
    // One test of a compound.
    struct Simple {
        enum class Kind { Type, Id, Class, Attribute, Structural, Root, Empty, Link, Lang, Never, Not, Is, Where };
        Kind kind = Kind::Type;
        std::string name;                       // the type, id, class or attribute; Lang: the language
        char op = 0;                            // Attribute: 0 (present), '=', '~', '|', '^', '$', '*'
        std::string value;
        bool ignore_case = false;
        // Structural: a*n + b counted as the flags say.
        int a = 0, b = 0;
        bool from_end = false, of_type = false;
        bool pseudo_element = false;            // Never: counts as a type
        std::vector<Selector> inner;            // Not, Is, Where
    };
    struct Compound {
        char combinator = ' ';                  // ' ', '>', '+', '~': to the compound before
        std::vector<Simple> tests;              // all must hold; none: universal
    };

private:
    bool matches_from(std::size_t compound, const xmlNode* element, SelectorMemo& memo) const;
    // matches_from remembered, for the compounds left of the last.
    bool inner_matches(std::size_t compound, const xmlNode* element, SelectorMemo& memo) const;
    // Whether element, or an element sibling before it, matches compound.
    bool matches_at_or_before(std::size_t compound, const xmlNode* element, SelectorMemo& memo) const;

    // The compounds from the left; each after the first carries the
    // combinator that joins it to the one before.
    std::vector<Compound> compounds_;
};

// What matching has found out, kept across the elements of one file so
// that no walk is repeated: where each element stands among its parent's
// element children (counted once per parent the first time a structural
// pseudo-class asks, so :nth-child() costs the same in a group of a
// thousand as in one of three), and which elements match the inner
// compounds of a selector, and which have a sibling before them that does
// (so a row of ten thousand siblings under "a ~ b" is walked once, and a
// chain of descendant combinators tries each ancestor once).
class SelectorMemo {
public:
    struct Position {
        int index = 0, from_end = 0;            // from 1
        int type_index = 0, type_from_end = 0;  // among those of its name
    };
    const Position& of(const xmlNode* element);

    // The answers for compound of selector, by element.
    using Answers = std::unordered_map<const xmlNode*, bool>;
    Answers& matches(const Selector* selector, std::size_t compound) { return matches_[{selector, compound}]; }
    Answers& earlier(const Selector* selector, std::size_t compound) { return earlier_[{selector, compound}]; }

private:
    void count_children(const xmlNode* parent);
    std::unordered_map<const xmlNode*, Position> positions_;
    std::map<std::pair<const Selector*, std::size_t>, Answers> matches_, earlier_;
};

} // namespace formats::svg
