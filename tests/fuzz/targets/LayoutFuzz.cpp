// Layout files: JSON of any shape, widgets of any kind and field.
#include <string>

#include "FuzzTarget.h"
#include "engine/base/Ref.h"
#include "engine/ui/LayoutReader.h"

FUZZ_TARGET(layout) {
    fuzz::prepareEngine();
    engine::ui::LayoutReader* reader = engine::ui::LayoutReader::getInstance();
    reader->widgetFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    reader->clearReported();
    engine::AutoreleasePool::instance().clear();
    return 0;
}
