/*
 * Reads one Tiled map through the engine's own reader and prints it as a single JSON object.
 * inspect loads the file and hands the parsed map to writeMap, which walks the layers, then the
 * object groups with their objects and properties, writing through the small helpers into one
 * rapidjson Writer. Nothing is printed until the whole map is in the buffer, so a refused map
 * leaves stdout empty.
 */
#include "MapReport.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/io/FileService.h"
#include "engine/tmx/TmxReader.h"

namespace mapgen {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Whole values are written as integers, so 32.0 comes out as 32 while 32.5 stays 32.5. The bound
// lies just below 2^53, up to which a double holds each integer exactly, so the cast loses
// nothing.
void number(Writer& w, double value) {
    if (std::floor(value) == value && std::fabs(value) < 9e15) {
        w.Int64(static_cast<int64_t>(value));
    } else {
        w.Double(value);
    }
}

void key(Writer& w, const char* name) {
    w.Key(name);
}

// Passes the length along, so a string with a NUL inside is not cut there.
void text(Writer& w, const std::string& value) {
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void writeMap(Writer& w, const engine::TmxMap& map) {
    w.StartObject();
    key(w, "width");
    w.Int(map.width);
    key(w, "height");
    w.Int(map.height);
    key(w, "tilewidth");
    w.Int(map.tileWidth);
    key(w, "tileheight");
    w.Int(map.tileHeight);

    key(w, "layers");
    w.StartArray();
    for (const engine::TmxLayer& layer : map.layers) {
        w.StartObject();
        key(w, "name");
        text(w, layer.name);
        key(w, "gids");
        w.StartArray();
        for (uint32_t gid : layer.gids) {
            w.Uint(gid);
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();

    key(w, "objectgroups");
    w.StartArray();
    for (const engine::TmxObjectGroup& group : map.objectGroups) {
        w.StartObject();
        key(w, "name");
        text(w, group.name);
        key(w, "objects");
        w.StartArray();
        for (const engine::TmxObject& o : group.objects) {
            w.StartObject();
            key(w, "name");
            text(w, o.name);
            key(w, "type");
            text(w, o.type);
            key(w, "gid");
            w.Uint(o.gid);
            key(w, "x");
            number(w, o.x);
            key(w, "y");
            number(w, o.y);
            key(w, "width");
            number(w, o.width);
            key(w, "height");
            number(w, o.height);
            key(w, "properties");
            w.StartObject();
            for (const auto& [name, value] : o.properties) {
                // Inside an object the Writer takes strings alternately as name and value, so the
                // property name can go through text too.
                text(w, name);
                text(w, value);
            }
            w.EndObject();
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

}  // namespace

int inspect(const std::string& file) {
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(file, ec).lexically_normal().string();
    engine::TmxReader reader;
    // Through the file service, which decrypts maps stored like the other assets.
    engine::FileService& files = engine::FileService::instance();
    // If the absolute path could not be formed, the path goes to the reader as it was given.
    auto map =
        reader.readFile(ec ? file : absolute, [&files](const std::string& path) { return files.readText(path); });
    if (!map) {
        std::fprintf(stderr, "mapgen: %s\n", reader.error().c_str());
        return 1;
    }
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeMap(writer, *map);
    std::printf("%s\n", buffer.GetString());
    return 0;
}

}  // namespace mapgen
