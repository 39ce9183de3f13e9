#include "cli/dialog_fields.h"

#include <algorithm>
#include <cctype>

namespace tessarion_cli {

const std::vector<DialogField>& dialog_fields()
{
    using enum FieldItem;
    static const std::vector<DialogField> fields = {
        {"AroundQuantity", 7, Number},     {"AcrossGap", 8, Number},          {"AcrossQuantity", 4, Number},
        {"AroundGap", 5, Number},          {"CMWidth", 19, Number},           {"CMWeight", 20, Number},
        {"CMOffset", 21, Number},          {"CMPosition", 22, Popup},         {"BBWidth", 9, Number},
        {"BBOffset", 10, Number},          {"BBHeight", 12, Number},          {"BearerBarsOn", 11, Popup},
        {"RegMarks", 16, Number},          {"RegMarksWeight", 13, Number},    {"RegMarksList", 14, Popup},
        {"RegMarksAlign", 15, Popup},      {"RunningLinesOn", 25, Checkbox},  {"RunningLinesExtend", 24, Number},
        {"RunningLinesOffset", 65, Number}, {"RunningLinesWeight", 23, Number}, {"ShadowOn", 27, Checkbox},
        {"ShadowWidth", 26, Number},       {"ShadowExtend", 63, Number},      {"ShadowOffset", 66, Number},
        {"DistortionAmt", 34, Number},     {"DistortionOn", 35, Checkbox},    {"ColorsList", 18, Popup},
        {"ColorsOffset", 17, Number},      {"Label", 31, Text},               {"LabelSize", 28, Number},
        {"LabelSide", 30, Popup},          {"LabelColor", 62, Popup},         {"LabelOffset", 29, Number},
        {"IncludeDie", 43, Checkbox},
    };
    return fields;
}

std::optional<DialogField> find_field(std::string_view name)
{
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& field : dialog_fields())
        if (same(field.name, name)) return field;
    return std::nullopt;
}

} // namespace tessarion_cli
