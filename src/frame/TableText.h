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
    // `line`: where the row stands in the text, counting the header as line 1 (0: not from a text).
    explicit TableRow(std::vector<std::string> cells, int line = 0) : cells_(std::move(cells)), line_(line) {}
    int line() const { return line_; }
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
    int line_ = 0;
};

// While one is alive, the cells records read that the loader passes over without a word are noted: a
// cell read as a number that holds none (it reads as 0) and a cell past the end of its row (it reads
// as empty). The content check and the loader's judgement of a downloaded table use it; the rules of
// reading stay as they are.
class CellWatch {
public:
    struct Note {
        int line = 0;
        size_t column = 0;  // from 0
        std::string text;   // the cell; empty for a cell past the row's end
        bool pastEnd = false;
    };
    CellWatch();
    ~CellWatch();
    CellWatch(const CellWatch&) = delete;
    CellWatch& operator=(const CellWatch&) = delete;
    std::vector<Note> notes;
    static void Notice(const TableRow& row, size_t column, bool pastEnd);
};

class TableText {
public:
    // The pieces between the separators, empty ones kept: "a,,b" gives "a", "", "b"; "" gives one "".
    static std::vector<std::string> Split(std::string_view text, std::string_view sep);
    static std::vector<std::string> Lines(std::string_view text);
    static std::vector<std::string> Cells(std::string_view line);
    static std::vector<TableRow> Rows(std::string_view text);
    // A text that ends its lines in "\r\n" but holds a line feed without its carriage return has
    // two rows run together there: the line (header = 1) and the cell (from 0) it stands in, for
    // each such line feed. A text with no "\r\n" at all is one line, so every line feed counts.
    struct Position {
        int line = 0;
        size_t column = 0;
    };
    static std::vector<Position> BareLineFeeds(std::string_view text);
    // The cell rules: empty or unparsable gives 0.
    static int StringToInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    static int StringToTagged(std::string_view text);
};

}  // namespace tl
