// Builds widget trees from layout files (the JSON format of LAYOUT.md). Files are parsed once
// and cached. Every problem is logged once, naming the file and the widget path, and never
// stops the build: an unknown kind becomes a plain widget, a missing picture a placeholder.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Log.h"

namespace engine::ui {

class Widget;
struct LayoutDocument;

class LayoutReader {
public:
    static LayoutReader* getInstance();

    // A new autoreleased tree whose root is tagged -1; nullptr when the file cannot be read or is
    // not a layout.
    Widget* widgetFromFile(const std::string& path);
    // The same from text; `name` stands for the file in messages.
    Widget* widgetFromText(const std::string& json, const std::string& name);

    void clearCache();
    // Forgets which problems were already logged.
    void clearReported() { reported_.clear(); }

private:
    LayoutReader();
    ~LayoutReader();

    std::shared_ptr<LayoutDocument> parse(const std::string& json, const std::string& name);
    Widget* build(const LayoutDocument& document, const std::string& name);
    // Logs each distinct message once.
    void report(const std::string& message, LogLevel level);

    std::map<std::string, std::shared_ptr<LayoutDocument>> cache_;
    std::set<std::string> reported_;
};

}  // namespace engine::ui
