/*
 * Turns layout JSON into widget trees in two steps: parse checks the text and keeps the document,
 * then build hands its root object to buildWidgetTree. A file's document is kept by path, and each
 * call builds a new tree from it; text given directly is parsed at every call. Problems from both
 * steps go through report, which drops a message it has already logged.
 */
#include "engine/ui/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/ui/WidgetBuilder.h"

namespace engine::ui {

struct LayoutDocument {
    rapidjson::Document json;
};

namespace {

std::string lineAndColumn(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

LayoutReader* LayoutReader::getInstance() {
    static LayoutReader* reader = new LayoutReader();
    return reader;
}

LayoutReader::LayoutReader() = default;
LayoutReader::~LayoutReader() = default;

void LayoutReader::report(const std::string& message, LogLevel level) {
    if (reported_.insert(message).second) {
        Log::write("layout: " + message, level);
    }
}

void LayoutReader::clearCache() {
    cache_.clear();
}

std::shared_ptr<LayoutDocument> LayoutReader::parse(const std::string& json, const std::string& name) {
    auto document = std::make_shared<LayoutDocument>();
    rapidjson::ParseResult ok = document->json.Parse(json.c_str(), json.size());
    if (!ok) {
        report(
            name + ": not JSON at " + lineAndColumn(json, ok.Offset()) + ": " + rapidjson::GetParseError_En(ok.Code()),
            LogLevel::Error);
        return nullptr;
    }
    const rapidjson::Document& d = document->json;
    // The order matters: HasMember needs an object, and operator[] needs the member to exist.
    if (!d.IsObject() || !d.HasMember("root") || !d["root"].IsObject()) {
        report(name + ": not a layout: no \"root\" widget object", LogLevel::Error);
        return nullptr;
    }
    return document;
}

Widget* LayoutReader::build(const LayoutDocument& document, const std::string& name) {
    return buildWidgetTree(document.json["root"], name,
                           [this](const std::string& message) { report(message, LogLevel::Warning); });
}

Widget* LayoutReader::widgetFromText(const std::string& json, const std::string& name) {
    auto document = parse(json, name);
    return document ? build(*document, name) : nullptr;
}

Widget* LayoutReader::widgetFromFile(const std::string& path) {
    auto cached = cache_.find(path);
    if (cached == cache_.end()) {
        auto text = FileService::instance().readText(path);
        if (!text) {
            report(path + ": cannot be read: " + FileService::instance().lastError(), LogLevel::Error);
            return nullptr;
        }
        auto document = parse(*text, path);
        // A failure leaves before emplace, so a bad file is read again at the next call; a good
        // one is not reread until clearCache.
        if (!document) return nullptr;
        cached = cache_.emplace(path, std::move(document)).first;
    }
    return build(*cached->second, path);
}

}  // namespace engine::ui
