#pragma once
// The comma-separated text of a configuration table. Lines end in "\r\n" (a bare "\n" does not end a
// line); line 0 is a header; empty lines and rows whose first cell is empty are skipped; cells are cut
// at every "," with no quoting and are not trimmed. A cell a row does not have reads as empty.
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class TableRow {
public:
    explicit TableRow(std::vector<std::string> cells) : cells_(std::move(cells)) {}
    size_t size() const { return cells_.size(); }
    bool Has(size_t i) const { return i < cells_.size(); }
    const std::string& Text(size_t i) const;
    int Int(size_t i) const;
    float Float(size_t i) const;
    // "2_label" gives 2: only the part before the first "_" is a number.
    int Tagged(size_t i) const;
    const std::vector<std::string>& cells() const { return cells_; }

private:
    std::vector<std::string> cells_;
};

class TableText {
public:
    // The pieces between the separators, empty ones kept: "a,,b" gives "a", "", "b"; "" gives one "".
    static std::vector<std::string> Split(std::string_view text, std::string_view sep);
    static std::vector<std::string> Lines(std::string_view text);
    static std::vector<std::string> Cells(std::string_view line);
    static std::vector<TableRow> Rows(std::string_view text);
    // The cell rules: empty or unparsable gives 0.
    static int StringToInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    static int StringToTagged(std::string_view text);
};

}  // namespace tl
