/*
 * Gathers named frames per atlas and turns each group into one packed PNG page plus a plist that
 * says where every frame lies. add only stores; all packing, drawing and writing happens in
 * writeAll, one atlas after the other. There the placements from pack drive both the drawing and
 * the plist, so the two agree. A failure is noted in the error list and skips the rest of that
 * atlas only. Stored frames are not cleared, so a second writeAll writes them again.
 */
#include "artgen/AtlasWriter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Added to the right of and below each frame, which keeps neighbours two pixels apart.
constexpr int kPadding = 2;
// Not a hard limit: a single frame wider than this widens the page to fit.
constexpr int kMaxPageWidth = 2048;

struct Placement {
    // Index into the atlas's frame list, not into the sorted order.
    size_t frame;
    int x, y;
};

// Shelf packing: tallest frames first, rows left to right.
std::vector<Placement> pack(const std::vector<std::pair<std::string, Canvas>>& frames, int& pageW, int& pageH) {
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The stable sort keeps frames of equal height in the order they were added, so the same input
    // gives the same page.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames[a].second.height() > frames[b].second.height(); });
    long area = 0;
    int widest = 0;
    for (const auto& [name, canvas] : frames) {
        area += static_cast<long>(canvas.width() + kPadding) * (canvas.height() + kPadding);
        widest = std::max(widest, canvas.width() + kPadding);
    }
    // Aims at a roughly square page with a tenth of slack. Four 30x30 frames take 32x32 each with
    // padding, 4096 in all; the root is 64, so the width becomes 71. Two frames fit in a row and
    // the page is 64 high.
    pageW = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(area)) * 1.1) + 1, widest,
                       std::max(widest, kMaxPageWidth));
    std::vector<Placement> placed;
    int x = 0, y = 0, rowH = 0;
    for (size_t i : order) {
        const Canvas& c = frames[i].second;
        // The page is at least as wide as the widest padded frame, so a frame at x 0 never
        // triggers this and no empty row arises.
        if (x + c.width() + kPadding > pageW) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        placed.push_back({i, x, y});
        x += c.width() + kPadding;
        rowH = std::max(rowH, c.height() + kPadding);
    }
    pageH = y + rowH;
    return placed;
}

// Works character by character, so the ampersands it inserts are not escaped again. Quotes stay as
// they are because the results go into element text, not attributes.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

}  // namespace

bool makeParentDirectories(const std::string& path) {
    std::error_code error;
    const auto parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, error);
    // The error code decides, because create_directories also returns false when the directory
    // already exists.
    return !error;
}

void AtlasWriter::add(const std::string& atlas, const std::string& frameName, Canvas frame) {
    atlases_[atlas].emplace_back(frameName, std::move(frame));
}

int AtlasWriter::writeAll(const std::string& root, std::vector<std::string>& errors) {
    int written = 0;
    for (const auto& [atlas, frames] : atlases_) {
        int pageW = 0, pageH = 0;
        const std::vector<Placement> placed = pack(frames, pageW, pageH);
        Canvas page(pageW, pageH);
        for (const Placement& p : placed) page.draw(frames[p.frame].second, p.x, p.y);
        const std::filesystem::path plist = std::filesystem::path(root) / atlas;
        std::filesystem::path pagePath = plist;
        pagePath.replace_extension(".png");
        // The page is saved before the plist, so no plist is written for a page that failed.
        if (!makeParentDirectories(plist.string()) || !page.savePng(pagePath.string())) {
            errors.push_back("cannot write " + pagePath.string());
            continue;
        }
        std::ostringstream out;
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
        // Sorting a copy by name makes the order of the plist entries independent of the packing.
        std::vector<Placement> byName = placed;
        std::sort(byName.begin(), byName.end(), [&](const Placement& a, const Placement& b) {
            return frames[a.frame].first < frames[b.frame].first;
        });
        for (const Placement& p : byName) {
            const Canvas& c = frames[p.frame].second;
            out << "    <key>" << xmlEscape(frames[p.frame].first) << "</key>\n    <dict>\n"
                << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << c.width() << "," << c.height()
                << "}}</string>\n"
                << "      <key>offset</key><string>{0,0}</string>\n"
                << "      <key>rotated</key><false/>\n"
                << "      <key>sourceColorRect</key><string>{{0,0},{" << c.width() << "," << c.height()
                << "}}</string>\n"
                << "      <key>sourceSize</key><string>{" << c.width() << "," << c.height() << "}</string>\n"
                << "    </dict>\n";
        }
        // The bare file name is enough, as the page lies beside the plist.
        const std::string pageName = pagePath.filename().string();
        out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
            << "    <key>format</key><integer>2</integer>\n"
            << "    <key>realTextureFileName</key><string>" << xmlEscape(pageName) << "</string>\n"
            << "    <key>size</key><string>{" << pageW << "," << pageH << "}</string>\n"
            << "    <key>textureFileName</key><string>" << xmlEscape(pageName) << "</string>\n"
            << "  </dict>\n</dict>\n</plist>\n";
        std::ofstream file(plist, std::ios::binary);
        if (!file || !(file << out.str())) {
            errors.push_back("cannot write " + plist.string());
            continue;
        }
        ++written;
    }
    return written;
}
