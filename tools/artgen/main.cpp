// artgen: draws the placeholder art named by a manifest into a resource root (see --help).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "artgen/AtlasWriter.h"
#include "artgen/BitmapFontWriter.h"
#include "artgen/Manifest.h"
#include "artgen/Painters.h"
#include "cli/CommandLine.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The match is exact and in lower case, so "a.jpeg" is saved as JPEG, while a path with any other
// ending goes to savePng.
bool isJpg(const std::string& path) {
    const auto ext = std::filesystem::path(path).extension().string();
    return ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

int main(int argc, char** argv) {
    const auto parser = cli::makeApp(
        "artgen", "artgen: draws the placeholder art named by a manifest into a resource root.",
        "Needs no display: everything is drawn on memory surfaces.\n"
        "Exit status: 0 done, 1 an entry is wrong or a file cannot be written (every problem is printed),\n"
        "2 wrong usage.");
    CLI::App& app = *parser;
    std::string manifestPath, tablesDir, outDir, fontPath = kDefaultFont;
    app.add_option("--manifest", manifestPath, "the art manifest (content/art/manifest.txt)")
        ->type_name("FILE")
        ->required()
        ->check(cli::kNonEmpty);
    app.add_option("--tables", tablesDir, "the game-data CSV tables the manifest reads names from")
        ->type_name("DIR")
        ->required()
        ->check(cli::kNonEmpty);
    app.add_option("--out", outDir, "the resource root to draw into")
        ->type_name("DIR")
        ->required()
        ->check(cli::kNonEmpty);
    app.add_option("--font", fontPath, std::string("the font of the labels (default ") + kDefaultFont + ")")
        ->type_name("FILE")
        ->check(cli::kNonEmpty);
    // A status ends the program here, before the manifest is read.
    if (auto status = cli::parse(app, argc, argv)) {
        return *status;
    }

    std::vector<std::string> errors;
    const Manifest manifest = readManifest(manifestPath, tablesDir, errors);
    // Manifest problems stop the run before SDL_ttf starts and before anything is drawn, so a bad
    // manifest leaves the output directory as it was.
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
        // The enclosing block destroys the font cache before TTF_Quit runs below. SDL_ttf fonts
        // have to be closed while the library is still initialised, so keep the cache inside this
        // block.
        FontCache fonts(fontPath);
        // Trying one size up front turns a wrong font path into a single message instead of a
        // failure in the middle of the entries.
        if (!fonts.get(16)) {
            std::cerr << "artgen: cannot open font " << fontPath << "\n";
            return 1;
        }
        AtlasWriter atlases;
        for (const ArtEntry& e : manifest.entries) {
            const std::string where = e.place.text() + ": ";
            // Picture, Tiles and Font entries write their files at once. Frame and Troop entries
            // only hand canvases to the atlas writer, which saves them after the loop. A failed
            // entry adds its message to errors and the loop goes on, so one run reports the
            // problems of many entries.
            switch (e.kind) {
                case ArtEntry::Kind::Picture: {
                    const std::string path = outDir + "/" + e.path;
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
                    // One troop entry yields several named canvases, and they all go into the
                    // atlas that the entry names.
                    for (auto& [name, canvas] : paintTroop(e)) atlases.add(e.atlas, name, std::move(canvas));
                    break;
                case ArtEntry::Kind::Tiles: {
                    std::string why;
                    const Canvas sheet = paintTileset(e, fonts, why);
                    const std::string path = outDir + "/" + e.path;
                    // A reason in why means the sheet is not to be saved. The else-if keeps such
                    // an entry to one message and leaves the file unwritten.
                    if (!why.empty()) errors.push_back(where + why);
                    else if (!makeParentDirectories(path) || !sheet.savePng(path))
                        errors.push_back(where + "cannot write " + path);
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
        // Several entries can share an atlas, so writing has to wait until the loop has added
        // their frames.
        const int written = atlases.writeAll(outDir, errors);
        std::cout << "artgen: " << files << " pictures and " << written << " atlases in " << outDir << "\n";
    }
    IMG_Quit();
    TTF_Quit();
    // Manifest errors have already returned above, so this list holds problems from drawing and
    // writing, and any one of them makes the exit status 1.
    for (const auto& e : errors) std::cerr << e << "\n";
    return errors.empty() ? 0 : 1;
}
