// Frame animations built from numbered names ("texiao/UI-8/%d.png" with 1..6).
#pragma once

namespace engine {
class Animate;
}

// Atlas frames numbered from..to (counting down when to < from), the whole run lasting
// `seconds`; with appendFirst the first frame shows again at the end. Missing frames are logged
// and left out.
engine::Animate* getAnimateWithPlist(const char* format, int from, int to, float seconds, bool appendFirst);
// The same with picture files.
engine::Animate* getAnimate(const char* format, int from, int to, float seconds, bool appendFirst);
