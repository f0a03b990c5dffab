/*
 * Cuts comma-separated table text into rows and reads their cells as text or numbers. Reading is
 * lenient: a cell that is absent or does not parse yields an empty text or 0. So that such cells
 * can still be found, the row accessors report them to the active CellWatch, if there is one,
 * which collects them as notes. The plain StringTo functions convert in the same way but report
 * nothing.
 */
#include "frame/TableText.h"

#include "frame/NumberText.h"

namespace tl {

// Keeps empty pieces and returns at least one: "a,,b" gives "a", "", "b", and "" gives one empty
// piece. sep must not be empty, since start would then never advance.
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

namespace {
CellWatch*& Watch() {
    static CellWatch* w = nullptr;
    return w;
}
}  // namespace

CellWatch::CellWatch() { Watch() = this; }
CellWatch::~CellWatch() {
    // An older watch that ends must not switch off a newer one.
    if (Watch() == this) Watch() = nullptr;
}

void CellWatch::Notice(const TableRow& row, size_t column, bool pastEnd) {
    // For a column past the end the text is given as "", because row.Text would call Notice again
    // without end.
    if (auto* w = Watch()) w->notes.push_back({row.line(), column, pastEnd ? "" : row.Text(column), pastEnd});
}

const std::string& TableRow::Text(size_t i) const {
    static const std::string kEmpty;
    if (i < cells_.size()) return cells_[i];
    CellWatch::Notice(*this, i, true);
    return kEmpty;
}

int TableRow::Int(size_t i) const {
    const std::string& t = Text(i);
    // An empty cell is a plain 0 and gets no note. It also covers a column past the end, which
    // Text has already noted, so that is not noted twice.
    if (!t.empty() && !NumberText::TryParseInt(t)) CellWatch::Notice(*this, i, false);
    return TableText::StringToInt(t);
}

float TableRow::Float(size_t i) const {
    const std::string& t = Text(i);
    if (!t.empty() && !NumberText::TryParseFloat(t)) CellWatch::Notice(*this, i, false);
    return TableText::StringToFloat(t);
}

int TableRow::Tagged(size_t i) const {
    const std::string& t = Text(i);
    // The number before the first "_", or the whole text without one: "12_sword" reads as 12.
    std::string_view number = std::string_view(t).substr(0, t.find('_'));
    if (!number.empty() && !NumberText::TryParseInt(number)) CellWatch::Notice(*this, i, false);
    return TableText::StringToTagged(t);
}

std::vector<std::string> TableText::Lines(std::string_view text) { return Split(text, "\r\n"); }

std::vector<std::string> TableText::Cells(std::string_view line) { return Split(line, ","); }

std::vector<TableRow> TableText::Rows(std::string_view text) {
    std::vector<TableRow> rows;
    auto lines = Lines(text);
    // Starts at 1 to leave out the heading line. Skipped lines still count, so the row made from
    // lines[1] carries line number 2.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        auto cells = Cells(lines[i]);
        if (cells[0].empty()) continue;
        rows.emplace_back(std::move(cells), int(i) + 1);
    }
    return rows;
}

std::vector<TableText::Position> TableText::BareLineFeeds(std::string_view text) {
    std::vector<Position> out;
    auto lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t column = 0;
        for (char c : lines[i]) {
            if (c == ',') ++column;
            if (c == '\n') out.push_back({int(i) + 1, column});
        }
    }
    return out;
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
