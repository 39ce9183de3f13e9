/*
 * Turns selector text into compounds of tests and matches elements against them. Parsing goes left
 * to right: Selector::parse_list cuts at commas, Selector::parse reads compounds and the
 * combinators between them, and parse_pseudo calls parse_list again for selectors in parentheses.
 * Matching goes the other way, from the last compound to the first, through parents and earlier
 * siblings. The SelectorMemo handed down keeps sibling positions and the answers for inner
 * compounds, so the tree must stay unchanged while one is in use. Text that cannot be read gives
 * nullopt, while a readable test that can never hold becomes Kind::Never.
 */
#include "formats/svg_in/css_selector.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_set>

#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"
#include "simhost/utf8.h"

namespace formats::svg {

namespace {

using Simple = Selector::Simple;
using Kind = Selector::Simple::Kind;

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

// Bytes from 0x80 up count, so a UTF-8 name passes byte by byte without decoding. The backslash is
// here because an escape may open a name.
bool name_start(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '\\' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool name_char(char c) { return name_start(c) || std::isdigit(static_cast<unsigned char>(c)); }

// Reads the selector's text left to right.
class SelectorText {
public:
    explicit SelectorText(std::string_view text) : text_(text) {}

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    char peek_at(std::size_t ahead) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    void advance() { ++pos_; }
    bool take(char c)
    {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    // True when any white space was skipped.
    bool skip_spaces()
    {
        const std::size_t start = pos_;
        while (!at_end() && is_svg_space(text_[pos_])) ++pos_;
        return pos_ > start;
    }

    // An identifier with its escapes resolved; empty when none starts here.
    std::string identifier()
    {
        std::string out;
        // A hyphen followed by a digit starts a number, so "-1a" gives no name.
        if (!name_start(peek()) || (peek() == '-' && peek_at(1) >= '0' && peek_at(1) <= '9')) return out;
        while (!at_end() && name_char(peek())) {
            if (peek() == '\\') {
                advance();
                if (at_end()) return {};
                escape(out);
            } else {
                out += peek();
                advance();
            }
        }
        return out;
    }

    // A quoted string without its quotes; nothing when it is not closed.
    std::optional<std::string> quoted()
    {
        // Called with the position on the opening quote, which also decides what closes the
        // string: in "it's" the apostrophe is plain text.
        const char quote = peek();
        advance();
        std::string out;
        while (!at_end() && peek() != quote) {
            if (peek() == '\\') {
                advance();
                if (at_end()) return std::nullopt;
                escape(out);
            } else {
                out += peek();
                advance();
            }
        }
        if (!take(quote)) return std::nullopt;
        return out;
    }

    // The text up to the parenthesis that closes the one just opened.
    std::optional<std::string_view> parenthesized()
    {
        // The caller has taken the '(' already, hence depth 1. For the text ":is(a)) b" depth goes
        // 2, 1, 0 and ":is(a)" is returned, with the position left after the last ')'. Parentheses
        // inside quotes do not count.
        const std::size_t start = pos_;
        int depth = 1;
        char quote = 0;
        for (; !at_end(); advance()) {
            const char c = peek();
            if (quote) {
                if (c == '\\') advance();
                else if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                const std::string_view inside = text_.substr(start, pos_ - start);
                advance();
                return inside;
            }
        }
        return std::nullopt;
    }

private:
    // After a backslash: up to six hex digits and one space, else the
    // character itself.
    void escape(std::string& out)
    {
        // For "\41 b" the digits give 4 * 16 + 1 = 65, an 'A', and the one space is eaten as the
        // end of the escape; the 'b' is a new character. Six digits at most keep code within
        // 0xFFFFFF.
        std::size_t n = 0;
        unsigned long code = 0;
        while (n < 6 && !at_end() && std::isxdigit(static_cast<unsigned char>(peek()))) {
            const char c = lower(peek());
            code = code * 16 + static_cast<unsigned long>(c <= '9' ? c - '0' : c - 'a' + 10);
            advance();
            ++n;
        }
        if (n == 0) {
            out += peek();
            advance();
            return;
        }
        if (!at_end() && is_svg_space(peek())) advance();
        append_utf8(out, code);
    }

    static void append_utf8(std::string& out, unsigned long code)
    {
        // Zero, surrogate halves and anything past U+10FFFF become U+FFFD, the replacement
        // character, so none of them reaches the encoder.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
        simhost::append_utf8(out, static_cast<char32_t>(code));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The a and b of an+b, odd and even; false when the text is not one.
bool parse_nth(std::string_view raw, int& a, int& b)
{
    // Spaces go and case folds first, so "2N + 1" is handled as "2n+1": before is "2" and after is
    // "+1", giving a = 2, b = 1. "-n+3" gives a = -1, b = 3, and a plain "4" gives a = 0, b = 4.
    std::string text;
    for (char c : trim(raw))
        if (!is_svg_space(c)) text += lower(c);
    if (text == "odd") {
        a = 2, b = 1;
        return true;
    }
    // "even" holds an 'n' itself, so it has to be caught before the search for one.
    if (text == "even") {
        a = 2, b = 0;
        return true;
    }
    const auto n = text.find('n');
    auto whole = [](std::string_view digits, int& out) {
        // Nine digits stay below the largest 32-bit int, so atoi cannot overflow.
        if (digits.empty() || digits.size() > 9) return false;
        for (char c : digits)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = std::atoi(std::string(digits).c_str());
        return true;
    };
    auto signed_whole = [&](std::string_view digits, int& out) {
        int sign = 1;
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
            sign = digits[0] == '-' ? -1 : 1;
            digits.remove_prefix(1);
        }
        if (!whole(digits, out)) return false;
        out *= sign;
        return true;
    };
    if (n == std::string::npos) {
        a = 0;
        return signed_whole(text, b);
    }
    const std::string_view before = std::string_view(text).substr(0, n);
    const std::string_view after = std::string_view(text).substr(n + 1);
    if (before.empty() || before == "+") a = 1;
    else if (before == "-") a = -1;
    else if (!signed_whole(before, a)) return false;
    b = 0;
    if (after.empty()) return true;
    if (after[0] != '+' && after[0] != '-') return false;
    return signed_whole(after, b);
}

// Fills test only when name is one of the four; otherwise test is left as it came, and
// parse_pseudo goes on to use the same object. first-child is nth-child with a = 0, b = 1,
// position exactly 1, and last-child is the same counted from the end.
bool structural(std::string_view name, Simple& test)
{
    struct Form {
        std::string_view name;
        bool from_end, of_type;
    };
    static constexpr Form firsts[] = {{"first-child", false, false}, {"last-child", true, false},
                                      {"first-of-type", false, true}, {"last-of-type", true, true}};
    for (const auto& form : firsts)
        if (name == form.name) {
            test.kind = Kind::Structural;
            test.a = 0, test.b = 1;
            test.from_end = form.from_end;
            test.of_type = form.of_type;
            return true;
        }
    return false;
}

// The pseudo-classes of what a user does to a page, and those of a form:
// a printed label is never in any of these states.
bool never_on_paper(std::string_view name)
{
    // These names parse to Kind::Never instead of failing, which matters in lists: "a:hover, a"
    // keeps its second selector, where an unknown name would refuse both.
    static const std::unordered_set<std::string_view> names = {
        "hover",   "active",  "focus",    "focus-within", "focus-visible", "visited", "target",
        "checked", "enabled", "disabled", "indeterminate", "default",      "invalid", "valid",
        "required", "optional", "read-only", "read-write",  "placeholder-shown", "target-within"};
    return names.contains(name);
}

bool parse_compound(SelectorText& in, Selector::Compound& compound);

// Matching recurses by compound and parsing by :not() and :is(): past these
// a selector is refused as one that cannot be read, however a file nests it.
constexpr std::size_t kMaxCompounds = 64;
constexpr int kMaxNesting = 16;
// Counted per thread because the recursion runs through Selector::parse_list, which has no
// parameter to carry a depth.
thread_local int nesting = 0;

// Counts one level for as long as it lives and gives it back on every return, the refusing one
// included. The count is raised before the test, so 16 levels pass and the 17th is too deep.
struct NestingScope {
    NestingScope() { ++nesting; }
    ~NestingScope() { --nesting; }
    bool too_deep() const { return nesting > kMaxNesting; }
};

// A pseudo-class or pseudo-element after its colon(s).
bool parse_pseudo(SelectorText& in, Selector::Compound& compound)
{
    Simple test;
    if (in.take(':')) {
        if (in.identifier().empty()) return false;
        test.kind = Kind::Never;
        test.pseudo_element = true;
        compound.tests.push_back(std::move(test));
        return true;
    }
    const std::string name = lowered(in.identifier());
    if (name.empty()) return false;
    if (in.take('(')) {
        const auto inside = in.parenthesized();
        if (!inside) return false;
        if (name == "not" || name == "is" || name == "where" || name == "matches" || name == "any") {
            const NestingScope scope;
            if (scope.too_deep()) return false;
            auto list = Selector::parse_list(*inside);
            if (!list) return false;
            test.kind = name == "not" ? Kind::Not : name == "where" ? Kind::Where : Kind::Is;
            test.inner = std::move(*list);
        } else if (name == "lang") {
            test.kind = Kind::Lang;
            // Folded to lower case because language_of gives lower case. The quotes come off only
            // as a matching pair, so :lang("en") and :lang(en) end up the same.
            test.name = lowered(trim(*inside));
            if (test.name.size() >= 2 && (test.name.front() == '"' || test.name.front() == '\'') &&
                test.name.back() == test.name.front())
                test.name = test.name.substr(1, test.name.size() - 2);
            if (test.name.empty()) return false;
        } else if (name == "nth-child" || name == "nth-last-child" || name == "nth-of-type" ||
                   name == "nth-last-of-type") {
            test.kind = Kind::Structural;
            test.from_end = name.find("last") != std::string::npos;
            test.of_type = name.ends_with("of-type");
            if (!parse_nth(*inside, test.a, test.b)) return false;
        } else {
            return false;
        }
        compound.tests.push_back(std::move(test));
        return true;
    }
    // An only child is both first and last, so two tests are added and both have to hold; no
    // separate kind is needed.
    if (name == "only-child" || name == "only-of-type") {
        const std::string kind = name == "only-child" ? "child" : "of-type";
        Simple first, last;
        structural("first-" + kind, first);
        structural("last-" + kind, last);
        compound.tests.push_back(std::move(first));
        compound.tests.push_back(std::move(last));
        return true;
    }
    if (structural(name, test)) {
    } else if (name == "root") {
        test.kind = Kind::Root;
    } else if (name == "empty") {
        test.kind = Kind::Empty;
    } else if (name == "link" || name == "any-link") {
        test.kind = Kind::Link;
    } else if (name == "before" || name == "after" || name == "first-line" || name == "first-letter") {
        test.kind = Kind::Never;
        test.pseudo_element = true;
    } else if (never_on_paper(name)) {
        test.kind = Kind::Never;
    } else {
        return false;
    }
    compound.tests.push_back(std::move(test));
    return true;
}

bool parse_attribute(SelectorText& in, Selector::Compound& compound)
{
    Simple test;
    test.kind = Kind::Attribute;
    in.skip_spaces();
    test.name = in.identifier();
    if (test.name.empty()) return false;
    in.skip_spaces();
    if (in.take(']')) {
        compound.tests.push_back(std::move(test));
        return true;
    }
    const char op = in.peek();
    if (op == '=') {
        test.op = '=';
        in.advance();
    } else if (op == '~' || op == '|' || op == '^' || op == '$' || op == '*') {
        in.advance();
        if (!in.take('=')) return false;
        test.op = op;
    } else {
        return false;
    }
    in.skip_spaces();
    if (in.peek() == '"' || in.peek() == '\'') {
        auto value = in.quoted();
        if (!value) return false;
        test.value = std::move(*value);
    } else {
        test.value = in.identifier();
        // An unquoted value has to be an identifier, so [x=a1] is read while [x=10] is refused; a
        // quoted one may be anything, even empty.
        if (test.value.empty()) return false;
    }
    in.skip_spaces();
    const char flag = lower(in.peek());
    if (flag == 'i' || flag == 's') {
        test.ignore_case = flag == 'i';
        in.advance();
        in.skip_spaces();
    }
    if (!in.take(']')) return false;
    compound.tests.push_back(std::move(test));
    return true;
}

// A type or *, then any #id, .class, [attribute] and :pseudo; false when
// nothing is read or something cannot be.
bool parse_compound(SelectorText& in, Selector::Compound& compound)
{
    // "*" adds no test, so any is what tells it from text where nothing was read. A compound with
    // an empty list of tests then matches each element.
    bool any = false;
    if (in.take('*')) {
        any = true;
    } else if (std::string type = in.identifier(); !type.empty()) {
        compound.tests.push_back({Kind::Type, std::move(type)});
        any = true;
    }
    if (in.peek() == '|') return false; // namespaces are not declared in SVG style sheets
    for (;;) {
        const char c = in.peek();
        if (c == '#' || c == '.') {
            in.advance();
            std::string name = in.identifier();
            if (name.empty()) return false;
            compound.tests.push_back({c == '#' ? Kind::Id : Kind::Class, std::move(name)});
        } else if (c == '[') {
            in.advance();
            if (!parse_attribute(in, compound)) return false;
        } else if (c == ':') {
            in.advance();
            if (!parse_pseudo(in, compound)) return false;
        } else {
            return any;
        }
        any = true;
    }
}

bool has_word(std::string_view words, std::string_view word)
{
    // Whole words only: in "ab b" the word "b" is found as the second item, not inside the first.
    // An empty word is never found, as n is 0 only when the text has run out.
    while (!words.empty()) {
        words = trim_start(words);
        std::size_t n = 0;
        while (n < words.size() && !is_svg_space(words[n])) ++n;
        if (n && words.substr(0, n) == word) return true;
        words.remove_prefix(n);
    }
    return false;
}

bool attribute_matches(const Simple& test, const xmlNode* element)
{
    auto found = attribute(element, test.name.c_str());
    if (!found) return false;
    if (test.op == 0) return true;
    std::string value = test.ignore_case ? lowered(*found) : *found;
    const std::string wanted = test.ignore_case ? lowered(test.value) : test.value;
    // The checks for an empty wanted are needed because each string starts with, ends with and
    // contains the empty one: without them [x^=""] would match any element that has x. With '|',
    // "en" takes "en" and "en-GB" but not "eng".
    switch (test.op) {
    case '=': return value == wanted;
    case '~': return !wanted.empty() && has_word(value, wanted);
    case '|': return value == wanted || value.starts_with(wanted + "-");
    case '^': return !wanted.empty() && value.starts_with(wanted);
    case '$': return !wanted.empty() && value.ends_with(wanted);
    case '*': return !wanted.empty() && value.find(wanted) != std::string::npos;
    }
    return false;
}

// Whether position p is a*n + b for some n >= 0.
bool nth(int a, int b, int p)
{
    if (a == 0) return p == b;
    // With a = 2, b = 1, position 5 gives diff 4, no remainder and n = 2, a match. With a = -1, b
    // = 3, position 2 gives diff -1 and n = 1, a match, while position 4 gives n = -1 and is
    // refused.
    const int diff = p - b;
    return diff % a == 0 && diff / a >= 0;
}

const xmlNode* element_parent(const xmlNode* node)
{
    // The root's parent in libxml2 is the document node, not an element, so a climb ends there
    // with null; the :root test relies on this.
    const xmlNode* parent = node->parent;
    return parent && parent->type == XML_ELEMENT_NODE ? parent : nullptr;
}

const xmlNode* previous_element(const xmlNode* node)
{
    for (node = node->prev; node; node = node->prev)
        if (node->type == XML_ELEMENT_NODE) return node;
    return nullptr;
}

bool is_empty(const xmlNode* element)
{
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) return false;
        // Text of white space alone counts as content; comments and processing instructions do
        // not.
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content &&
            *child->content)
            return false;
    }
    return true;
}

// The element's language: xml:lang or lang on it or the nearest ancestor.
std::string language_of(const xmlNode* element)
{
    for (const xmlNode* at = element; at; at = element_parent(at)) {
        // On one element xml:lang goes before lang. The first attribute found ends the climb even
        // when it is empty, so an empty one cuts off what an ancestor says.
        if (auto lang = attribute(at, "lang", "http://www.w3.org/XML/1998/namespace")) return lowered(trim(*lang));
        if (auto lang = attribute(at, "lang")) return lowered(trim(*lang));
    }
    return {};
}

bool test_matches(const Simple& test, const xmlNode* element, SelectorMemo& positions)
{
    switch (test.kind) {
    case Kind::Type: return local_name(element) == test.name;
    case Kind::Id: return attribute(element, "id").value_or("") == test.name;
    case Kind::Class: return has_word(attribute(element, "class").value_or(""), test.name);
    case Kind::Attribute: return attribute_matches(test, element);
    case Kind::Structural: {
        const auto& at = positions.of(element);
        const int p = test.of_type ? (test.from_end ? at.type_from_end : at.type_index)
                                   : (test.from_end ? at.from_end : at.index);
        return nth(test.a, test.b, p);
    }
    case Kind::Root: return !element_parent(element);
    case Kind::Empty: return is_empty(element);
    case Kind::Link: return local_name(element) == "a" && href(element).has_value();
    case Kind::Lang: {
        const std::string lang = language_of(element);
        return lang == test.name || lang.starts_with(test.name + "-");
    }
    case Kind::Never: return false;
    case Kind::Not:
        return std::none_of(test.inner.begin(), test.inner.end(),
                            [&](const Selector& s) { return s.matches(element, positions); });
    case Kind::Is:
    case Kind::Where:
        return std::any_of(test.inner.begin(), test.inner.end(),
                           [&](const Selector& s) { return s.matches(element, positions); });
    }
    return false;
}

Specificity test_specificity(const Simple& test)
{
    Specificity s;
    switch (test.kind) {
    case Kind::Type: s.types = 1; break;
    case Kind::Id: s.ids = 1; break;
    case Kind::Never:
        if (test.pseudo_element) s.types = 1;
        else s.classes = 1;
        break;
    case Kind::Not:
    case Kind::Is:
        // The strongest inner selector counts for the whole list, whether or not it was the one
        // that matched: :is(#a, b) weighs one id.
        for (const auto& inner : test.inner) s = std::max(s, inner.specificity());
        break;
    case Kind::Where: break;
    default: s.classes = 1; break;
    }
    return s;
}

} // namespace

std::optional<Selector> Selector::parse(std::string_view text)
{
    SelectorText in(trim(text));
    Selector selector;
    // Each compound keeps the combinator on its left: "g > a" becomes g with ' ' and a with '>'.
    // The first one's ' ' is a filler that matching does not read, as matches_from returns at i ==
    // 0 before looking.
    char combinator = ' ';
    while (!in.at_end()) {
        Compound compound;
        compound.combinator = combinator;
        if (!parse_compound(in, compound)) return std::nullopt;
        selector.compounds_.push_back(std::move(compound));
        // Counted after the compound is added, so 64 are accepted and the 65th refuses the
        // selector.
        if (selector.compounds_.size() > kMaxCompounds) return std::nullopt;
        const bool spaced = in.skip_spaces();
        if (in.at_end()) break;
        const char c = in.peek();
        if (c == '>' || c == '+' || c == '~') {
            combinator = c;
            in.advance();
            in.skip_spaces();
            if (in.at_end()) return std::nullopt;
        } else if (spaced) {
            // Spaces are a combinator only when no other follows them, so "a > b" is a child test,
            // not a descendant one.
            combinator = ' ';
        } else {
            return std::nullopt;
        }
    }
    if (selector.compounds_.empty()) return std::nullopt;
    return selector;
}

std::optional<std::vector<Selector>> Selector::parse_list(std::string_view text)
{
    std::vector<Selector> list;
    // Commas inside parentheses or quotes belong to an argument.
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (quote) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        else if (c == '(' || c == '[') ++depth;
        else if (c == ')' || c == ']') --depth;
        else if (c == ',' && depth == 0) {
            auto one = parse(text.substr(start, i - start));
            // One unreadable selector refuses the whole list, and so does an empty item, as in
            // "a,,b".
            if (!one) return std::nullopt;
            list.push_back(std::move(*one));
            start = i + 1;
        }
    }
    if (list.empty()) return std::nullopt;
    return list;
}

bool Selector::matches(const xmlNode* element, SelectorMemo& positions) const
{
    // The last compound describes the element itself. parse never returns a selector without
    // compounds, so size() - 1 does not wrap.
    return matches_from(compounds_.size() - 1, element, positions);
}

bool Selector::matches_from(std::size_t i, const xmlNode* element, SelectorMemo& positions) const
{
    const Compound& compound = compounds_[i];
    for (const auto& test : compound.tests)
        if (!test_matches(test, element, positions)) return false;
    if (i == 0) return true;
    switch (compound.combinator) {
    case '>': {
        const xmlNode* parent = element_parent(element);
        return parent && inner_matches(i - 1, parent, positions);
    }
    case '+': {
        const xmlNode* before = previous_element(element);
        return before && inner_matches(i - 1, before, positions);
    }
    case '~': {
        const xmlNode* before = previous_element(element);
        return before && matches_at_or_before(i - 1, before, positions);
    }
    default:
        // Trying goes on past an ancestor that fails: for "a > b c" the nearest b may not be a
        // child of an a while one further up is.
        for (const xmlNode* up = element_parent(element); up; up = element_parent(up))
            if (inner_matches(i - 1, up, positions)) return true;
        return false;
    }
}

bool Selector::inner_matches(std::size_t i, const xmlNode* element, SelectorMemo& memo) const
{
    // Many elements ask the same question of a shared ancestor; keeping the answer stops the work
    // from multiplying with each combinator. The reference is held over the recursive call, which
    // can ask the memo for other tables, so a table must not move when more are added.
    auto& answers = memo.matches(this, i);
    if (const auto found = answers.find(element); found != answers.end()) return found->second;
    const bool answer = matches_from(i, element, memo);
    answers[element] = answer;
    return answer;
}

bool Selector::matches_at_or_before(std::size_t i, const xmlNode* element, SelectorMemo& memo) const
{
    // A kept answer means that this sibling or one before it matches. If the second of five
    // matches, asking for the fifth stores false, true, true, true, true; asking for a sixth later
    // takes only one new step. Being a loop, it adds no stack depth for long rows of siblings.
    auto& answers = memo.earlier(this, i);
    // Back to the first sibling already answered, then forward from there.
    std::vector<const xmlNode*> unanswered;
    bool answer = false;
    for (const xmlNode* at = element; at; at = previous_element(at)) {
        if (const auto found = answers.find(at); found != answers.end()) {
            answer = found->second;
            break;
        }
        unanswered.push_back(at);
    }
    for (auto it = unanswered.rbegin(); it != unanswered.rend(); ++it) {
        answer = answer || inner_matches(i, *it, memo);
        answers[*it] = answer;
    }
    return answer;
}

Specificity Selector::specificity() const
{
    Specificity s;
    for (const auto& compound : compounds_)
        for (const auto& test : compound.tests) s += test_specificity(test);
    return s;
}

Selector::Key Selector::key_kind() const
{
    // The key is a test of the last compound that an element has to pass, so no element without it
    // can match. An id wins wherever it stands, then a class, then a type; "*" and ":root" give
    // None. Selectors inside :is() are not looked into, since no single one of them has to hold.
    Key kind = Key::None;
    for (const auto& test : compounds_.back().tests) {
        if (test.kind == Simple::Kind::Id) return Key::Id;
        if (test.kind == Simple::Kind::Class) kind = Key::Class;
        else if (test.kind == Simple::Kind::Type && kind == Key::None) kind = Key::Type;
    }
    return kind;
}

std::string Selector::key() const
{
    const Key kind = key_kind();
    for (const auto& test : compounds_.back().tests) {
        if ((kind == Key::Id && test.kind == Simple::Kind::Id) ||
            (kind == Key::Class && test.kind == Simple::Kind::Class) ||
            (kind == Key::Type && test.kind == Simple::Kind::Type))
            return test.name;
    }
    return {};
}

const SelectorMemo::Position& SelectorMemo::of(const xmlNode* element)
{
    auto found = positions_.find(element);
    if (found == positions_.end()) {
        // Counts the whole row at once, so asking for each of n siblings costs one count, not n.
        // The element needs a parent; for the root that is the document node.
        count_children(element->parent);
        found = positions_.find(element);
    }
    return found->second;
}

void SelectorMemo::count_children(const xmlNode* parent)
{
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) children.push_back(child);
    // For the children rect, g, rect the last gets index 3 and type_index 2, and 1 and 1 from the
    // end; the first gets 1 and 1, then 3 and 2 from the end. Types are told apart by local name
    // alone.
    std::unordered_map<std::string_view, int> seen;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Position& at = positions_[children[i]];
        at.index = static_cast<int>(i + 1);
        at.type_index = ++seen[local_name(children[i])];
    }
    seen.clear();
    for (std::size_t i = children.size(); i-- > 0;) {
        Position& at = positions_[children[i]];
        at.from_end = static_cast<int>(children.size() - i);
        at.type_from_end = ++seen[local_name(children[i])];
    }
}

} // namespace formats::svg
