/*
 * Turns the text manifest into named families and a flat list of entries, one line at a time. A
 * line loses its comment, is split into tokens and is then either recorded directly or, when it
 * starts with "each", expanded once per table row, with every result going through the same
 * recording code. A bad line adds its place and reason to the error list and reading goes on, so
 * one run can report several mistakes. Families are looked up when an entry is added, so a family
 * line must come before the entries that name it.
 */
#include "artgen/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

#include "tablec/Csv.h"

namespace {

// Loads a CSV table the first time it is asked for and keeps it, so several "each" lines over one
// table parse it once. A failed load is not kept: the next line naming that table tries again and
// reports again.
class TableSource {
public:
    explicit TableSource(std::string dir) : dir_(std::move(dir)) {}

    const TableRows* rows(const std::string& table, std::string& error) {
        auto it = cache_.find(table);
        if (it != cache_.end()) return &it->second;
        const std::string path = dir_ + "/" + table + ".csv";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read " + path;
            return nullptr;
        }
        std::stringstream text;
        text << in.rdbuf();
        Diagnostics diagnostics;
        const std::vector<CsvRecord> records = parseCsv(text.str(), path, diagnostics);
        // Record 0 must supply the column names, so a file without records is an error. A header
        // alone is fine and gives an empty table, for which "each" adds nothing.
        if (diagnostics.hasErrors() || records.empty()) {
            error = diagnostics.hasErrors() ? diagnostics.entries().front().format() : path + " has no header";
            return nullptr;
        }
        TableRows rows;
        for (size_t i = 1; i < records.size(); ++i) {
            std::map<std::string, std::string> row;
            // Stops at the shorter of header and record: cells beyond the header are dropped, and
            // columns the record does not reach get no key at all, which differs from an empty
            // value in substitute().
            for (size_t c = 0; c < records[0].cells.size() && c < records[i].cells.size(); ++c)
                row[records[0].cells[c].text] = records[i].cells[c].text;
            rows.push_back(std::move(row));
        }
        // Adding to a std::map does not move its other elements, so the returned pointer stays
        // valid while further tables load.
        return &cache_.emplace(table, std::move(rows)).first->second;
    }

private:
    std::string dir_;
    std::map<std::string, TableRows> cache_;
};

// A comment starts at a '#' outside quotes that begins the line or stands alone as a word
// ("# note"); a colour such as "#ff8800" is not one.
std::string stripComment(const std::string& line) {
    bool quoted = false;
    const size_t firstWord = line.find_first_not_of(" \t");
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] != '#' || quoted) continue;
        // In `family x #ff8800 box # note` the first '#' has a space before it but 'f' after it
        // and stays; the second has spaces on both sides and cuts the line there.
        const bool alone = (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t') &&
                           (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t');
        if (i == firstWord || alone) return line.substr(0, i);
    }
    return line;
}

// Splits on spaces, tabs and '\r', so files with CRLF endings work. A quote opens a quoted token
// only at the token's start, and there is no escape for a quote inside one. Tokens are appended,
// so callers pass an empty vector; false means a quote was never closed.
bool tokenize(const std::string& line, std::vector<std::string>& tokens) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string token;
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return false;
            token = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token += line[i++];
        }
        // An empty "" is kept as a token, so it still counts as the LABEL argument and gives an
        // entry without text.
        tokens.push_back(token);
    }
    return true;
}

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(x + 1));
    } catch (const std::logic_error&) {
        // std::stoi throws invalid_argument or out_of_range, both derived from logic_error, so
        // "axb" and numbers too big for an int end here.
        return false;
    }
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

bool parseInt(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        // The whole text must be the number: for "12a" stoi stops after 2 of 3 characters, so the
        // result is false.
        return used == text.size();
    } catch (const std::logic_error&) {
        return false;
    }
}

// Replaces {field} by the row's value; false when a field is missing or empty.
bool substitute(const std::string& text, const std::map<std::string, std::string>& row, std::string& out,
                std::string& error) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            out += text[i];
            continue;
        }
        const size_t end = text.find('}', i);
        if (end == std::string::npos) {
            error = "unclosed {";
            return false;
        }
        const std::string field = text.substr(i + 1, end - i - 1);
        const auto it = row.find(field);
        if (it == row.end()) {
            error = "no column '" + field + "'";
            return false;
        }
        // Leaves `error` untouched, which is how each() tells a row to skip from a mistake to
        // report.
        if (it->second.empty()) return false;
        out += it->second;
        // Continues after the closing brace, so braces inside an inserted value are not expanded
        // again.
        i = end;
    }
    return true;
}

// Carries the loaded tables and the keys already seen from line to line, so one instance must read
// the whole manifest. It writes through references to the caller's manifest and error list, which
// must outlive it.
class Parser {
public:
    Parser(const std::string& tablesDir, Manifest& manifest, std::vector<std::string>& errors)
        : tables_(tablesDir), manifest_(manifest), errors_(errors) {}

    void line(const std::string& raw, const ManifestPlace& place) {
        const std::string text = stripComment(raw);
        std::vector<std::string> t;
        if (!tokenize(text, t)) return error(place, "unclosed quote");
        if (t.empty()) return;
        // Passes the unsplit text too, because the part after the colon can only be tokenized once
        // its fields are filled in.
        if (t[0] == "each") return each(text, t, place);
        entry(t, place);
    }

private:
    void error(const ManifestPlace& place, const std::string& why) { errors_.push_back(place.text() + ": " + why); }

    void each(const std::string& text, const std::vector<std::string>& t, const ManifestPlace& place) {
        const auto colon = text.find(" : ");
        if (t.size() < 3 || colon == std::string::npos) return error(place, "expected 'each TABLE [if ...] : ENTRY'");
        std::string why;
        const TableRows* rows = tables_.rows(t[1], why);
        if (!rows) return error(place, why);
        std::vector<std::pair<std::string, std::string>> equal, differ;
        for (size_t i = 2; i < t.size() && t[i] != ":"; ++i) {
            if (t[i] == "if") continue;
            // "!=" is tested first because it also contains '='. For "kind!=2" it is found at 4,
            // giving field "kind" and value "2"; splitting at '=' would give the field "kind!".
            const auto ne = t[i].find("!=");
            const auto eq = t[i].find('=');
            if (ne != std::string::npos) differ.push_back({t[i].substr(0, ne), t[i].substr(ne + 2)});
            else if (eq != std::string::npos) equal.push_back({t[i].substr(0, eq), t[i].substr(eq + 1)});
            else return error(place, "bad condition '" + t[i] + "'");
        }
        const std::string body = text.substr(colon + 3);
        for (const auto& row : *rows) {
            bool keep = true;
            // All conditions must hold. A row without the field fails both kinds of test, and
            // count() runs before at(), which would throw on a missing key.
            for (const auto& [field, value] : equal) keep = keep && row.count(field) && row.at(field) == value;
            for (const auto& [field, value] : differ) keep = keep && row.count(field) && row.at(field) != value;
            if (!keep) continue;
            std::string expanded;
            if (!substitute(body, row, expanded, why)) {
                // A reason means a missing column or an unclosed brace, so the line is given up
                // after one report; entries from earlier rows stay. No reason means an empty
                // field, and only this row is skipped.
                if (!why.empty()) return error(place, why);
                continue;
            }
            // Splitting happens after the values are in, so a value with spaces stays one argument
            // only if the manifest puts quotes around its {field}.
            std::vector<std::string> tokens;
            if (!tokenize(expanded, tokens) || tokens.empty())
                return error(place, "bad entry after expansion: " + expanded);
            // entry() does not know "each", so a nested one is reported as an unknown entry.
            entry(tokens, place);
        }
    }

    // The first token picks the form. Argument count and numbers are checked before anything is
    // recorded, so a malformed line adds nothing.
    void entry(const std::vector<std::string>& t, const ManifestPlace& place) {
        ArtEntry e;
        e.place = place;
        const std::string& kind = t[0];
        if (kind == "family") {
            Family f;
            if (t.size() != 4 || !parseColor(t[2], f.color))
                return error(place, "expected 'family NAME #rrggbb STYLE'");
            f.style = t[3];
            static const std::set<std::string> kStyles = {"box", "ring", "portrait", "icon", "scene", "effect"};
            if (!kStyles.count(f.style))
                return error(place, "unknown style '" + f.style + "' (box, ring, portrait, icon, scene, effect)");
            // A repeated family name replaces the earlier colour and style, unlike entries, where
            // the first one wins.
            manifest_.families[t[1]] = f;
        } else if (kind == "picture") {
            if (t.size() != 5 || !parseSize(t[2], e.width, e.height))
                return error(place, "expected 'picture PATH WxH FAMILY LABEL'");
            e.kind = ArtEntry::Kind::Picture;
            e.path = t[1];
            e.family = t[3];
            e.label = t[4];
            add(e);
        } else if (kind == "frame") {
            if (t.size() != 6 || !parseSize(t[3], e.width, e.height))
                return error(place, "expected 'frame ATLAS NAME WxH FAMILY LABEL'");
            e.kind = ArtEntry::Kind::Frame;
            e.atlas = t[1];
            e.path = t[2];
            e.family = t[4];
            e.label = t[5];
            add(e);
        } else if (kind == "frames") {
            int first = 0, last = 0;
            if (t.size() != 8 || !parseInt(t[3], first) || !parseInt(t[4], last) ||
                !parseSize(t[5], e.width, e.height) || t[2].find("%d") == std::string::npos || last < first)
                return error(place, "expected 'frames ATLAS PATTERN FIRST LAST WxH FAMILY LABEL'");
            // FIRST 3, LAST 5 and "run/%d.png" give run/3.png to run/5.png. The file name and
            // label carry the number itself, while frameNumber counts 1 to 3 with frameCount 3, so
            // the animation phase does not depend on where numbering starts.
            for (int n = first; n <= last; ++n) {
                ArtEntry f = e;
                f.kind = ArtEntry::Kind::Frame;
                f.atlas = t[1];
                const auto at = t[2].find("%d");
                f.path = t[2].substr(0, at) + std::to_string(n) + t[2].substr(at + 2);
                f.family = t[6];
                f.label = t[7].empty() ? "" : t[7] + " " + std::to_string(n);
                f.frameNumber = n - first + 1;
                f.frameCount = last - first + 1;
                add(f);
            }
        } else if (kind == "troop") {
            int ranged = 0;
            if (t.size() != 7 || !parseInt(t[2], e.image) || !parseInt(t[3], e.body) || !parseInt(t[4], e.head) ||
                !parseInt(t[5], ranged) || e.body <= 0 || e.head <= 0)
                return error(place, "expected 'troop ATLAS IMAGE BODY HEAD RANGED LABEL'");
            e.kind = ArtEntry::Kind::Troop;
            e.atlas = t[1];
            // With the atlas as path too, the duplicate key is the atlas alone: a second troop
            // line for the same ATLAS is dropped.
            e.path = t[1];
            e.ranged = ranged != 0;
            e.label = t[6];
            add(e);
        } else if (kind == "tiles") {
            if (t.size() != 4 || !parseInt(t[3], e.tileSize) || e.tileSize <= 0)
                return error(place, "expected 'tiles PATH SET TILE'");
            // The set name is not checked here; paintTileset() rejects an unknown one when it
            // draws.
            e.kind = ArtEntry::Kind::Tiles;
            e.path = t[1];
            e.tileSet = t[2];
            add(e);
        } else if (kind == "font") {
            if (t.size() != 2) return error(place, "expected 'font PATH'");
            e.kind = ArtEntry::Kind::Font;
            e.path = t[1];
            add(e);
        } else {
            error(place, "unknown entry '" + kind + "'");
        }
    }

    void add(const ArtEntry& e) {
        // Troops, tiles and fonts have no family and pass. The check precedes the duplicate test,
        // so a repeated picture with an unknown family is still reported.
        if (!e.family.empty() && !manifest_.families.count(e.family))
            return error(e.place, "unknown family '" + e.family + "'");
        // The atlas is part of the key, so two atlases may hold frames of the same name; loose
        // files have an empty atlas part.
        const std::string key = e.atlas + "|" + e.path;
        if (!seen_.insert(key).second) return;  // the first entry for a picture wins
        manifest_.entries.push_back(e);
    }

    TableSource tables_;
    Manifest& manifest_;
    std::vector<std::string>& errors_;
    std::set<std::string> seen_;
};

}  // namespace

// An unreadable file gives an empty manifest and one error. Otherwise the good entries are
// returned even when other lines failed, so the caller must look at `errors`.
Manifest readManifest(const std::string& path, const std::string& tablesDir, std::vector<std::string>& errors) {
    Manifest manifest;
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot read");
        return manifest;
    }
    Parser parser(tablesDir, manifest, errors);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) parser.line(line, {path, number});
    return manifest;
}
