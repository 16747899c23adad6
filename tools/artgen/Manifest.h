// The art manifest: what artgen draws, one entry a line.
//
//   family NAME #rrggbb STYLE           colour and drawing style (box, ring, portrait, icon, scene,
//                                        effect) of a family of pictures
//   picture PATH WxH FAMILY "LABEL"      a loose picture file (.png or .jpg)
//   frame ATLAS NAME WxH FAMILY "LABEL"  one frame of the atlas ATLAS (a .plist path)
//   frames ATLAS PATTERN FIRST LAST WxH FAMILY "LABEL"
//                                        numbered frames; PATTERN holds one %d; a label gets the number
//   troop ATLAS IMAGE BODY HEAD RANGED "LABEL"
//                                        a troop's 24 animation frames (+ its projectile when RANGED is 1),
//                                        drawn without text (the game mirrors them)
//   tiles PATH SET TILE                  a tileset image: SET is markers, ground or fog; TILE the tile size
//   font PATH                            the bitmap font of battle numbers (PATH.fnt + its page)
//   each TABLE [if FIELD=VALUE|FIELD!=VALUE]... : ENTRY
//                                        ENTRY once per row of content/tables/TABLE.csv, with {field}
//                                        replaced by the row's value; rows leaving a used field empty
//                                        are skipped
//
// '#' starts a comment outside quotes. Paths are relative to the output root. The first entry for
// a file or frame wins, so table-driven lines may repeat a picture named earlier.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artgen/Canvas.h"

struct ManifestPlace {
    std::string file;
    int line = 0;
    std::string text() const { return file + ":" + std::to_string(line); }
};

struct Family {
    Rgba color;
    std::string style;  // box, ring, portrait, icon, scene, effect
};

struct ArtEntry {
    enum class Kind { Picture, Frame, Troop, Tiles, Font };
    Kind kind = Kind::Picture;
    std::string atlas;  // plist path (frames and troops)
    std::string path;   // file path, frame name, or tileset set name for tiles
    int width = 0, height = 0;
    std::string family;
    std::string label;
    int frameNumber = 0;  // numbered frames: the number (drives the animation pose)
    int frameCount = 0;
    // troops
    int image = 0, body = 0, head = 0;
    bool ranged = false;
    // tiles
    std::string tileSet;
    int tileSize = 0;
    ManifestPlace place;
};

struct Manifest {
    std::map<std::string, Family> families;
    std::vector<ArtEntry> entries;
};

using TableRows = std::vector<std::map<std::string, std::string>>;

// Reads the manifest; tables are loaded on demand from `tablesDir`. Errors are appended to
// `errors` as "file:line: why".
Manifest readManifest(const std::string& path, const std::string& tablesDir, std::vector<std::string>& errors);
