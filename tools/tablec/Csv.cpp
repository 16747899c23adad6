/*
 * Turns CSV text into records that remember where each cell came from, and writes single fields
 * back in the same quoting. A parser lives for one parseCsv call and moves a shared position and
 * line counter forward through the text. Each cell reader stops at a comma, a line end, the end of
 * the text or an error, and the record loop decides from that position what follows.
 */
#include "tablec/Csv.h"

namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, const std::string& fileName, Diagnostics& diagnostics)
        : text_(text), fileName_(fileName), diagnostics_(diagnostics) {}

    std::vector<CsvRecord> parse() {
        std::vector<CsvRecord> records;
        while (pos_ < text_.size()) {
            if (atLineEnd()) {  // empty line
                skipLineEnd();
                continue;
            }
            CsvRecord record;
            // Taken before the cells are read, because a quoted field with line breaks moves line_
            // on.
            record.line = line_;
            bool valid = true;
            while (true) {
                CsvCell cell;
                cell.line = line_;
                cell.column = static_cast<int>(record.cells.size()) + 1;
                // After a failure the position is never at a comma, so the first bad cell also
                // ends its record. A comma at the very end of the text still opens one more cell:
                // "a," gives "a" and "".
                valid = readCell(cell) && valid;
                record.cells.push_back(std::move(cell));
                if (pos_ < text_.size() && text_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                break;
            }
            if (!valid) {
                // Reading resumes at the next physical line, so one bad record does not hide
                // errors further down.
                skipRestOfLine();
            }
            skipLineEnd();
            if (valid) {
                records.push_back(std::move(record));
            }
        }
        return records;
    }

private:
    // Needs pos_ inside the text. A lone CR is not a line end and stays part of the field.
    bool atLineEnd() const {
        return text_[pos_] == '\n' || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
    }

    void skipLineEnd() {
        if (pos_ < text_.size() && text_[pos_] == '\r') {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '\n') {
            ++pos_;
            ++line_;
        }
    }

    void skipRestOfLine() {
        while (pos_ < text_.size() && !atLineEnd()) {
            ++pos_;
        }
    }

    void fail(const CsvCell& cell, const std::string& message) {
        diagnostics_.error({fileName_, cell.line, cell.column}, message);
    }

    bool readCell(CsvCell& cell) {
        if (pos_ < text_.size() && text_[pos_] == '"') {
            return readQuoted(cell);
        }
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) {
            if (text_[pos_] == '"') {
                fail(cell, "quote inside an unquoted field (quote the whole field and double the quote)");
                return false;
            }
            cell.text += text_[pos_++];
        }
        return true;
    }

    bool readQuoted(CsvCell& cell) {
        ++pos_;
        while (true) {
            if (pos_ >= text_.size()) {
                fail(cell, "quoted field is not closed");
                return false;
            }
            // Commas and line breaks are plain content here. A CRLF is kept as both bytes, and
            // only its LF counts as a line.
            const char c = text_[pos_++];
            if (c == '"') {
                // A doubled quote stands for one, so "a""b" in quotes reads as a"b; a single one
                // closes the field.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    cell.text += '"';
                    ++pos_;
                    continue;
                }
                if (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) {
                    fail(cell, "unexpected character after the closing quote");
                    return false;
                }
                return true;
            }
            if (c == '\n') {
                ++line_;
            }
            cell.text += c;
        }
    }

    std::string_view text_;
    const std::string& fileName_;
    Diagnostics& diagnostics_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> parseCsv(std::string_view text, const std::string& fileName, Diagnostics& diagnostics) {
    return CsvParser(text, fileName, diagnostics).parse();
}

std::string csvField(std::string_view text) {
    // Empty text stays unquoted. The parser keeps outer spaces either way.
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                             (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!needsQuotes) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}
