// The application's life-cycle callbacks; the game's application class implements them.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // Once, after the view (frame size) exists. false stops the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The frame the application is designed for: the shape of its window and the size of an
    // offscreen or headless frame.
    virtual Size designSize() const = 0;
    // The window's title.
    virtual std::string title() const = 0;
};

}  // namespace engine
