// tessarion --fields against the plug-in's own dialog: every field the
// plug-in stores, each with the dialog row it stands in, the kind of its
// item and of its stored value, the units it shows and its popup's entries.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "cli/dialog_fields.h"
#include "command_run.h"
#include "simhost/dialog/dialog_template.h"
#include "simhost/resources.h"
#include "tests/support/dialog_host.h"

namespace {

std::vector<std::string> split(const std::string& text, const std::string& by)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + by.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool overlaps(int a, int a_length, int b, int b_length) { return a < b + b_length && b < a + a_length; }

// The words a person reads for an item of the template: its own text (a
// check box), the labels and check boxes on its line, the nearest label
// above it in its column (a column head, or the label over a popup), and a
// check box right over it.
std::vector<std::string> labels_of(const simhost::DialogTemplate& dialog, const simhost::ItemTemplate& item)
{
    std::vector<std::string> labels = {item.text};
    const simhost::ItemTemplate* above = nullptr;
    for (const auto& other : dialog.items) {
        const bool is_static = other.control == simhost::ControlClass::Static;
        const bool is_button = other.control == simhost::ControlClass::Button;
        if (!(is_static || is_button) || &other == &item) continue;
        const auto& r = other.rect;
        const bool in_column = overlaps(r.x, r.width, item.rect.x, item.rect.width);
        if (overlaps(r.y, r.height, item.rect.y, item.rect.height)) labels.push_back(other.text);
        else if (is_button && in_column && r.y + r.height <= item.rect.y && r.y + r.height + 4 > item.rect.y)
            labels.push_back(other.text);
        else if (is_static && in_column && r.y + r.height <= item.rect.y + 1 && (!above || r.y > above->rect.y))
            above = &other;
    }
    if (above) labels.push_back(above->text);
    return labels;
}

// "Steps" reads "Steps:"; "Distortion" the start of "Distortion On".
bool read_as(const std::string& part, const std::vector<std::string>& labels)
{
    for (std::string label : labels) {
        if (!label.empty() && label.back() == ':') label.pop_back();
        if (label == part || label.rfind(part + " ", 0) == 0) return true;
    }
    return false;
}

} // namespace

TEST(FieldTableTest, EveryFieldWithItsRowKindUnitAndEntriesAsTheDialogHasThem)
{
    cli_test::CommandRun run("fields");
    const auto listed = run.run({"--fields"});
    ASSERT_EQ(listed.status, 0) << listed.err;

    // The plug-in's dialog with millimetres on the rulers, accepted: every
    // field stored with the kind of its value.
    testing_support::DialogHost p(kHostRulerMillimeters);
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    const auto& stored = p.host.preferences.values();
    const auto bytes = p.host.plugin().resources().find(simhost::kDialogResource, static_cast<uint16_t>(testing_support::kParameterDialog));
    ASSERT_TRUE(bytes);
    const simhost::DialogTemplate dialog = simhost::parse_dialog_template(*bytes);

    std::set<std::string> names;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        SCOPED_TRACE(line);
        const auto columns = split(line, "\t");
        ASSERT_EQ(columns.size(), 5u);
        const std::string &name = columns[0], &row = columns[1], &kind = columns[2], &unit = columns[3];
        EXPECT_TRUE(names.insert(name).second);
        const auto value = stored.find({"Tessarel1.0", name});
        ASSERT_NE(value, stored.end()) << "the plug-in stores no " << name;
        const tessarion_cli::DialogField* field = tessarion_cli::find_field(name);
        ASSERT_TRUE(field);
        const simhost::Item& item = p.item(field->item);

        const std::map<std::string, std::pair<simhost::ItemKind, std::size_t>> kinds = {
            {"integer", {simhost::ItemKind::EditText, 1}}, {"real", {simhost::ItemKind::EditText, 2}},
            {"text", {simhost::ItemKind::EditText, 3}},    {"checkbox", {simhost::ItemKind::Checkbox, 0}},
            {"popup", {simhost::ItemKind::Popup, 1}}};
        ASSERT_TRUE(kinds.count(kind)) << kind;
        EXPECT_EQ(item.kind(), kinds.at(kind).first);
        EXPECT_EQ(value->second.index(), kinds.at(kind).second) << "the kind of the stored value";

        const std::map<std::string, int32_t> units = {
            {"ruler", kHostUnitsMillimeters}, {"pt", kHostUnitsPoints}, {"%", kHostUnitsPercent}, {"", kHostUnitsNone}};
        ASSERT_TRUE(units.count(unit)) << unit;
        EXPECT_EQ(item.units(), units.at(unit));

        std::string entries;
        if (item.list())
            for (const auto& entry : item.list()->entries()) entries += (entries.empty() ? "" : "|") + entry->text;
        EXPECT_EQ(columns[4], entries);

        const simhost::ItemTemplate* from = nullptr;
        for (const auto& t : dialog.items)
            if (t.id == field->item) from = &t;
        ASSERT_TRUE(from);
        for (const auto& part : split(row, " / ")) {
            if (part == kind) continue; // "Job Info / text": the item itself
            EXPECT_TRUE(read_as(part, labels_of(dialog, *from))) << "\"" << part << "\" of " << row;
        }
    }
    EXPECT_EQ(names.size(), stored.size()) << "every stored field is listed";
}
