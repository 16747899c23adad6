// artgen: draws the placeholder art named by a manifest into a resource root.
//
//   artgen --manifest content/art/manifest.txt --tables content/tables --out <build>/Resources [--font FILE]
//
// Needs no display: everything is drawn on memory surfaces. Exit status 0 on success, 1 when an
// entry is wrong or a file cannot be written (every problem is printed), 2 on wrong usage.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "artgen/AtlasWriter.h"
#include "artgen/BitmapFontWriter.h"
#include "artgen/Manifest.h"
#include "artgen/Painters.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

int usage() {
    std::cerr << "usage: artgen --manifest FILE --tables DIR --out DIR [--font FILE]\n";
    return 2;
}

// The comparison is case-sensitive; a path with any other ending is written as PNG.
bool isJpg(const std::string& path) {
    const auto ext = std::filesystem::path(path).extension().string();
    return ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath, tablesDir, outDir, fontPath = kDefaultFont;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--manifest") manifestPath = argv[i + 1];
        else if (key == "--tables") tablesDir = argv[i + 1];
        else if (key == "--out") outDir = argv[i + 1];
        else if (key == "--font") fontPath = argv[i + 1];
        else return usage();
    }
    // Options come in pairs, so argc is odd when each key has a value. A lone `--out` at the end
    // makes it even; the loop stops before such a key, and this test catches it.
    if (argc % 2 == 0 || manifestPath.empty() || tablesDir.empty() || outDir.empty()) return usage();

    std::vector<std::string> errors;
    const Manifest manifest = readManifest(manifestPath, tablesDir, errors);
    // Manifest errors end the run before anything is drawn or written. Errors met later, while
    // writing, are collected instead, so one bad file does not hold up the rest.
    if (!errors.empty()) {
        for (const auto& e : errors) std::cerr << e << "\n";
        return 1;
    }
    if (TTF_Init() != 0) {
        std::cerr << "artgen: " << TTF_GetError() << "\n";
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int files = 0;
    {
        // The inner block ends the life of the font cache before TTF_Quit(), since SDL_ttf fonts
        // have to be closed while the library is still up.
        FontCache fonts(fontPath);
        // Opening one size up front makes a wrong font path fail once here, instead of at each
        // label.
        if (!fonts.get(16)) {
            std::cerr << "artgen: cannot open font " << fontPath << "\n";
            return 1;
        }
        AtlasWriter atlases;
        for (const ArtEntry& e : manifest.entries) {
            const std::string where = e.place.text() + ": ";
            switch (e.kind) {
                case ArtEntry::Kind::Picture: {
                    const std::string path = outDir + "/" + e.path;
                    // at() throws for a name that is not in the map, so this relies on the family
                    // check in the manifest parser's add().
                    const Canvas c = paintPicture(e, manifest.families.at(e.family), fonts);
                    if (!makeParentDirectories(path) || !(isJpg(path) ? c.saveJpg(path) : c.savePng(path)))
                        errors.push_back(where + "cannot write " + path);
                    ++files;
                    break;
                }
                case ArtEntry::Kind::Frame:
                    atlases.add(e.atlas, e.path, paintPicture(e, manifest.families.at(e.family), fonts));
                    break;
                case ArtEntry::Kind::Troop:
                    // The vector returned by paintTroop() lives until the loop ends, and its
                    // canvases are moved out because Canvas cannot be copied.
                    for (auto& [name, canvas] : paintTroop(e, fonts)) atlases.add(e.atlas, name, std::move(canvas));
                    break;
                case ArtEntry::Kind::Tiles: {
                    std::string why;
                    const Canvas sheet = paintTileset(e, fonts, why);
                    const std::string path = outDir + "/" + e.path;
                    // why is looked at first, so the 1x1 canvas that comes with an unknown set is
                    // not saved.
                    if (!why.empty()) errors.push_back(where + why);
                    else if (!makeParentDirectories(path) || !sheet.savePng(path)) errors.push_back(where + "cannot write " + path);
                    ++files;
                    break;
                }
                case ArtEntry::Kind::Font: {
                    std::string why;
                    if (!writeNumberFont(outDir, e.path, fonts, why)) errors.push_back(where + why);
                    ++files;
                    break;
                }
            }
        }
        // Has to wait for the end of the loop: frames of one atlas may come from several manifest
        // lines.
        const int written = atlases.writeAll(outDir, errors);
        std::cout << "artgen: " << files << " pictures and " << written << " atlases in " << outDir << "\n";
    }
    IMG_Quit();
    TTF_Quit();
    for (const auto& e : errors) std::cerr << e << "\n";
    return errors.empty() ? 0 : 1;
}
