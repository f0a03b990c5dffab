#include "frame/TableText.h"

#include "frame/NumberText.h"

namespace tl {

std::vector<std::string> TableText::Split(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

const std::string& TableRow::Text(size_t i) const {
    static const std::string kEmpty;
    return i < cells_.size() ? cells_[i] : kEmpty;
}

int TableRow::Int(size_t i) const { return TableText::StringToInt(Text(i)); }
float TableRow::Float(size_t i) const { return TableText::StringToFloat(Text(i)); }
int TableRow::Tagged(size_t i) const { return TableText::StringToTagged(Text(i)); }

std::vector<std::string> TableText::Lines(std::string_view text) { return Split(text, "\r\n"); }

std::vector<std::string> TableText::Cells(std::string_view line) { return Split(line, ","); }

std::vector<TableRow> TableText::Rows(std::string_view text) {
    std::vector<TableRow> rows;
    auto lines = Lines(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        auto cells = Cells(lines[i]);
        if (cells[0].empty()) continue;
        rows.emplace_back(std::move(cells));
    }
    return rows;
}

int TableText::StringToInt(std::string_view text) {
    if (text.empty()) return 0;
    return NumberText::TryParseInt(text).value_or(0);
}

float TableText::StringToFloat(std::string_view text) {
    if (text.empty()) return 0.0f;
    return NumberText::TryParseFloat(text).value_or(0.0f);
}

int TableText::StringToTagged(std::string_view text) { return StringToInt(text.substr(0, text.find('_'))); }

}  // namespace tl
