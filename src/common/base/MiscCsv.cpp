// The CSV reader: rows of text cells, quotes and backslash escapes.
#include "common/base/Misc.h"

namespace {

// Runs on each finished cell, after quotes and separators are resolved, so escapes work inside
// quotes too. The two characters \t become one tab.
std::string unescape(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        char c = cell[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i == cell.size()) break;  // a final backslash is dropped
        switch (cell[i]) {
            case '\\':
                out.push_back('\\');
                break;
            case 'a':
                out.push_back('\a');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'v':
                out.push_back('\v');
                break;
            default:
                break;  // an unknown escape drops both bytes
        }
    }
    return out;
}

// Splits one line: "a,b",c in the text gives the cells a,b and c.
Misc::CSVRow readRow(const char* line, size_t len, char separator) {
    Misc::CSVRow row;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < len; ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one, so the second is skipped.
                if (i + 1 < len && line[i + 1] == '"') {
                    cell.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell.push_back(c);
            }
        } else if (c == '"' && cell.empty()) {
            quoted = true;
        } else if (c == separator) {
            row.push_back(unescape(cell));
            cell.clear();
        } else if (c == '\r' || c == '\n') {
            // Drops the carriage return of a CRLF line end.
            break;
        } else {
            cell.push_back(c);
        }
    }
    // The last cell has no separator after it. An empty line thus gives one empty cell, and "a,"
    // gives two cells.
    row.push_back(unescape(cell));
    return row;
}

}  // namespace

namespace Misc {

bool readCSV(const char* path, CSVTable& table) {
    Bytes bytes;
    if (!readFileAll(path, bytes)) return false;
    // The added zero lets a file of only the three-byte mark pass the size test below, giving no
    // rows.
    bytes.push_back(0);
    return readCSVFromMemory(bytes, table);
}

bool readCSVFromMemory(const Bytes& bytes, CSVTable& table) {
    table.clear();
    const char* text = reinterpret_cast<const char*>(bytes.data());
    // Text ends at the first zero byte or at the end of the data, so the zero is optional.
    size_t end = 0;
    while (end < bytes.size() && text[end] != '\0') ++end;
    size_t pos = 0;
    if (bytes.size() > 3 && end >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        pos = 3;
    }
    while (pos < end) {
        size_t stop = pos;
        while (stop < end && text[stop] != '\n') ++stop;
        // Lines are cut before quotes are looked at, so a quoted cell cannot span lines; a break
        // inside one is written as \n.
        table.push_back(readRow(text + pos, stop - pos, ','));
        // Steps over the newline; "a\nb\n" gives two rows, with no empty third.
        pos = stop + 1;
    }
    return true;
}

}  // namespace Misc
