/*
 * Draws placeholder pictures onto new canvases, sized by the entry and coloured from its family,
 * its image number or fixed tables. One entry point picks a painter by family style, one runs
 * through a table of poses to make a troop's frames, and one assembles sixteen tiles into a sheet.
 * Nothing is random: variation comes from a path hash, an image number or a tile index, so the
 * same entry is drawn the same way again. Shapes are laid back to front, so the order of calls
 * inside a painter decides what covers what. The caller's font cache is shared by the painters
 * that write labels.
 */
#include "artgen/Painters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{20, 20, 28, 255};

// The tighter of width and height decides: 200x60 gives min(40, 20) = 20. The limits keep tiny
// boxes at 10 and huge ones at 64; this is only a starting size, which the label call may shrink.
int preferredTextSize(int w, int h) {
    return std::clamp(std::min(w / 5, h / 3), 10, 64);
}

// A small button ("+", "攻") is one sign: it fills half the box, not a word's share.
int boxTextSize(int w, int h) {
    // A 40x40 button would get min(8, 13), raised to 10; as a small box it gets half its side, 20.
    // The limit applies to the longer side, so a 120x40 button keeps the ordinary size.
    constexpr int kSmallBox = 48;
    return std::max(w, h) <= kSmallBox ? std::max(preferredTextSize(w, h), std::min(w, h) / 2)
                                       : preferredTextSize(w, h);
}

void paintBox(Canvas& c, const ArtEntry& e, const Family& f, FontCache& fonts) {
    const int w = c.width(), h = c.height();
    const int radius = std::min(w, h) / 6;
    c.fillRoundRect(0, 0, w, h, radius, f.color.withAlpha(235));
    // The border goes over the fill with the same radius, so their corners match. A 120x48 box
    // gets radius 8, a border of 2 and text starting at 16.
    c.strokeRoundRect(0, 0, w, h, radius, std::max(2, std::min(w, h) / 24), f.color.scaled(0.45f));
    c.label(fonts, e.label, w / 2.0f, h / 2.0f, w - 8, h - 6, boxTextSize(w, h), kWhite, kInk);
}

// A frame drawn over something else: a border (thin on large frames), see-through inside, its
// label in a corner.
void paintRing(Canvas& c, const ArtEntry& e, const Family& f, FontCache& fonts) {
    const int w = c.width(), h = c.height();
    // A twelfth of the shorter side, kept within 3 to 16: a 24-pixel frame gets 3 instead of 2, a
    // 400-pixel one 16 instead of 33.
    const int thickness = std::clamp(std::min(w, h) / 12, 3, 16);
    c.strokeRoundRect(0, 0, w, h, std::min(w, h) / 8, thickness, f.color);
    c.label(fonts, e.label, w - thickness * 2.0f - 8, thickness * 2.0f + 4, w / 2, std::max(12, h / 5), 14, kWhite,
            kInk);
}

// FNV-1a of the picture's path: the same picture always varies the same way.
uint32_t pathHash(const std::string& path) {
    uint32_t hash = 2166136261u;
    // The unsigned type matters for names outside ASCII: a signed char would be sign-extended
    // before the XOR, and the hash would differ between platforms.
    for (unsigned char ch : path) {
        // Unsigned overflow wraps modulo 2^32, which the hash relies on.
        hash = (hash ^ ch) * 16777619u;
    }
    return hash;
}

// Half the family colour, half one of twelve hues picked by the path, so that portraits of
// different people tell apart at a glance.
Rgba portraitColor(const Rgba& family, uint32_t hash) {
    static const Rgba kHues[] = {{200, 60, 60, 255},  {60, 160, 70, 255},  {60, 90, 200, 255},  {200, 160, 40, 255},
                                 {150, 60, 180, 255}, {40, 170, 170, 255}, {210, 110, 40, 255}, {120, 120, 120, 255},
                                 {180, 70, 130, 255}, {100, 150, 40, 255}, {70, 120, 170, 255}, {160, 110, 80, 255}};
    // The table length is the modulus, so adding or removing a hue can recolour existing
    // portraits.
    const Rgba& hue = kHues[hash % (sizeof(kHues) / sizeof(kHues[0]))];
    // The sums are made as int, so 200 + 180 does not wrap before it is halved to 190.
    return {static_cast<uint8_t>((family.r + hue.r) / 2), static_cast<uint8_t>((family.g + hue.g) / 2),
            static_cast<uint8_t>((family.b + hue.b) / 2), 255};
}

void paintPortrait(Canvas& c, const ArtEntry& e, const Family& f, FontCache& fonts) {
    const int w = c.width(), h = c.height();
    const uint32_t hash = pathHash(e.path);
    const Rgba color = portraitColor(f.color, hash);
    c.verticalGradient(color.scaled(1.35f), color.scaled(0.5f));
    const Rgba figure = color.scaled(0.3f).withAlpha(220);
    const float cx = w / 2.0f;
    // Head and body use other bits of the hash than the lowest ones, so build can vary between
    // portraits of the same hue.
    const float head = 0.13f + 0.01f * static_cast<float>((hash >> 8) % 6);   // 0.13 .. 0.18 of the width
    const float body = 0.30f + 0.02f * static_cast<float>((hash >> 16) % 6);  // 0.30 .. 0.40
    // Both radii come from the width, which keeps the head round whatever the picture's
    // proportions.
    c.fillEllipse(cx, h * 0.30f, w * head, w * head, figure);                 // head
    c.fillEllipse(cx, h * 0.72f, w * body, h * 0.30f, figure);                // shoulders and body
    // The height is what remains below the truncated top, so the dark band reaches the last row:
    // at h = 90 it starts at 70 and is 20 high. It must come before the label, which is centred in
    // it at 0.89 of the height.
    c.fillRect(0, static_cast<int>(h * 0.78f), w, h - static_cast<int>(h * 0.78f), kInk.withAlpha(150));
    c.label(fonts, e.label, cx, h * 0.89f, w - 6, static_cast<int>(h * 0.2f), std::clamp(w / 6, 10, 48), kWhite, kInk);
    c.strokeRoundRect(0, 0, w, h, 0, std::max(2, w / 40), color.scaled(0.35f));
}

void paintIcon(Canvas& c, const ArtEntry& e, const Family& f, FontCache& fonts) {
    const int w = c.width(), h = c.height();
    const int radius = std::min(w, h) / 4;
    c.fillRoundRect(1, 1, w - 2, h - 2, radius, f.color.scaled(0.55f));
    // The radius is just under half the shorter side, so the glow fades out before the edge. Drawn
    // between the dark fill and the border, it lightens the middle without washing over the
    // border.
    c.glow(w / 2.0f, h / 2.0f, std::min(w, h) * 0.48f, f.color.scaled(1.4f).withAlpha(230));
    c.strokeRoundRect(1, 1, w - 2, h - 2, radius, std::max(2, std::min(w, h) / 20), f.color.scaled(0.3f));
    c.label(fonts, e.label, w / 2.0f, h / 2.0f, w - 8, h - 8, preferredTextSize(w, h) + 4, kWhite, kInk);
}

void paintScene(Canvas& c, const ArtEntry& e, const Family& f, FontCache& fonts) {
    const int w = c.width(), h = c.height();
    c.verticalGradient(f.color.scaled(1.25f), f.color.scaled(0.35f));
    // Rolling hills so a background reads as a place, not a panel.
    for (int layer = 0; layer < 3; ++layer) {
        // The three layers go from back to front: brightness factors 0.75, 0.60 and 0.45, with
        // base lines at 0.62, 0.72 and 0.82 of the height. Each nearer hill is darker and lower,
        // so the ones behind it stay visible.
        const Rgba hill = f.color.scaled(0.75f - 0.15f * layer).withAlpha(200);
        const float base = h * (0.62f + 0.1f * layer);
        for (int x = 0; x < w; ++x) {
            // y grows downwards, so subtracting the sine raises a crest. The layers have 1.5, 2.5
            // and 3.5 waves across the width and different starting phases, which keeps their
            // crests from lining up.
            const float top = base - h * 0.06f * std::sin((x / static_cast<float>(w)) * 6.28f * (1.5f + layer) + layer);
            c.fillRect(x, static_cast<int>(top), 1, h - static_cast<int>(top), hill);
        }
    }
    c.label(fonts, e.label, w / 2.0f, h * 0.4f, w - 20, h / 3, std::clamp(std::min(w, h) / 9, 14, 72), kWhite, kInk);
}

void paintEffect(Canvas& c, const ArtEntry& e, const Family& f, FontCache& fonts) {
    const int w = c.width(), h = c.height();
    // Frame 1 of 4 has phase 0.25, radius 0.27 of the shorter side and glow alpha 200; the last
    // frame has phase 1, radius 0.48 and alpha 110, so the effect spreads while it fades. A
    // picture that is not a numbered frame has frameCount 0 and is drawn at full spread, which
    // also avoids dividing by zero.
    const float phase = e.frameCount > 0 ? static_cast<float>(e.frameNumber) / e.frameCount : 1.0f;
    const float radius = std::min(w, h) * (0.2f + 0.28f * phase);
    c.glow(w / 2.0f, h / 2.0f, radius, f.color.withAlpha(static_cast<uint8_t>(230 - 120 * phase)));
    c.fillEllipse(w / 2.0f, h / 2.0f, radius * 0.35f, radius * 0.35f, f.color.scaled(1.5f).withAlpha(200));
    // A large effect (a portal, an area blow) is stood in: its name runs along its top edge,
    // above what stands at its centre.
    constexpr int kLargeEffect = 150;
    const float labelY = std::min(w, h) >= kLargeEffect ? h * 0.1f : h / 2.0f;
    c.label(fonts, e.label, w / 2.0f, labelY, w - 4, h / 2, std::clamp(std::min(w, h) / 6, 9, 36), kWhite, kInk);
}

// Player troops are cool-coloured, monsters warm, bosses purple; each image its own hue step.
Rgba troopColor(int image) {
    // 37 and 60 share no factor, so sixty consecutive images get sixty different steps, and
    // neighbours lie well apart: image 1 gives 37/60, image 2 gives 14/60.
    const float shift = static_cast<float>((image * 37) % 60) / 60.0f;
    if (image >= 5001) return {static_cast<uint8_t>(40 + 60 * shift), static_cast<uint8_t>(110 + 80 * shift), 220, 255};
    // 999 lies inside this range and has to be excluded here to reach the red case below.
    if (image >= 201 && image < 1000 && image != 999) return {150, static_cast<uint8_t>(40 + 50 * shift), 190, 255};
    if (image == 56 || image == 999) return {170, 30, 30, 255};
    return {static_cast<uint8_t>(190 + 50 * shift), static_cast<uint8_t>(90 + 90 * shift), 50, 255};
}

struct Pose {
    const char* folder;
    int frames;
};
// The counts add up to 24 frames, and the order here is the order of the output. troopFrame()
// compares these folder names to choose the motion, so a name changed only here would leave that
// pose standing still.
const Pose kPoses[] = {{"daiji", 4}, {"xingzou", 6}, {"gongji", 6}, {"shouji", 2}, {"siwang", 6}};

// No text on a troop: the game mirrors troops to face the other side, and names its stacks itself.
Canvas troopFrame(const ArtEntry& e, const Pose& pose, int n) {
    // The size depends on the troop and not on the pose, so the figure keeps its place when frames
    // are swapped.
    const int w = e.body + 40, h = e.head + 30;
    Canvas c(w, h);
    // Runs from 0 on the first frame to 1 on the last: frame 3 of 6 gives 0.4. The max() keeps a
    // pose with a single frame from dividing by zero.
    const float t = static_cast<float>(n - 1) / std::max(1, pose.frames - 1);
    Rgba color = troopColor(e.image);
    float dx = 0, dy = 0, squash = 1;
    uint8_t alpha = 255;
    const std::string folder = pose.folder;
    // 6.28 is about a full turn, so the first and last frames are both near the rest position and
    // the loop closes without a jump.
    if (folder == "daiji") dy = -2.0f * std::sin(t * 6.28f);
    if (folder == "xingzou") dx = 3.0f * std::sin(t * 6.28f), dy = -3.0f * std::fabs(std::sin(t * 6.28f));
    // Half a turn: the body lunges up to a quarter of its width and is back at the end.
    if (folder == "gongji") dx = e.body * 0.25f * std::sin(t * 3.14f);
    if (folder == "shouji") color = {230, 60, 60, 255}, dx = -4;
    // The last frame is squashed to 0.3 of its height with alpha 75, so the fallen troop is still
    // faintly visible.
    if (folder == "siwang") squash = 1.0f - 0.7f * t, alpha = static_cast<uint8_t>(255 - 180 * t);
    // The feet stay at a fixed height and the body is measured up from them, so squashing sinks
    // the figure to the ground instead of shrinking it around its middle.
    const float feet = h - 14.0f;
    const float bodyH = e.head * 0.62f * squash;
    const float cx = w / 2.0f + dx;
    // Uses the unshifted centre and ignores dy, so the shadow stays on the ground while the body
    // moves above it.
    c.fillEllipse(w / 2.0f, feet, e.body * 0.45f, 6, kInk.withAlpha(90));                         // shadow
    c.fillEllipse(cx, feet - bodyH / 2 + dy, e.body * 0.42f, bodyH / 2, color.withAlpha(alpha));  // body
    const float headR = std::min(e.body * 0.24f, e.head * 0.16f);
    c.fillEllipse(cx + e.body * 0.08f, feet - bodyH - headR * 0.8f + dy, headR, headR * squash,
                  color.scaled(1.3f).withAlpha(alpha));
    // The weapon points right, towards the enemy side.
    const float reach = folder == "gongji" ? e.body * (0.35f + 0.3f * std::sin(t * 3.14f)) : e.body * 0.3f;
    // Starts from the shifted centre and so moves with the body. In the attack its length grows
    // from 0.35 to about 0.65 of the body width at mid-lunge and shrinks back.
    c.fillRect(static_cast<int>(cx + e.body * 0.2f), static_cast<int>(feet - bodyH * 0.6f + dy),
               static_cast<int>(reach), 4, kInk.withAlpha(alpha));
    return c;
}

// Open corners of fog kind t: top-left 2, top-right 1, bottom-right 4, bottom-left 8.
Canvas fogTile(int gid, int size) {
    // The kinds run down the columns of the 4-wide sheet. gid 6 gives 5 / 4 + 4 * (5 % 4) = 5,
    // bits 1 and 4, so the two right corners are open; gid 1 gives 0, all fog, and gid 16 gives
    // 15, all corners open.
    const int t = (gid - 1) / 4 + 4 * ((gid - 1) % 4);
    Canvas c(size, size);
    struct Corner {
        int bit;
        float x, y;
    };
    const Corner corners[] = {{2, 0, 0}, {1, 1, 0}, {4, 1, 1}, {8, 0, 1}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float clear = 0;
            for (const Corner& k : corners)
                if (t & k.bit) {
                    const float d = std::hypot(x / static_cast<float>(size) - k.x, y / static_cast<float>(size) - k.y);
                    // Clearness falls from 1 at an open corner to 0 one tile side away. The
                    // largest value is taken, not the sum, so overlapping corners do not add up.
                    clear = std::max(clear, std::clamp(1.25f - d * 1.25f, 0.0f, 1.0f));
                }
            // The factor 1.6 makes everything within half a tile of an open corner fully clear,
            // since 0.625 * 1.6 = 1. Two open neighbouring corners therefore meet in the middle of
            // their edge with no fog left between them.
            const float fog = 1 - std::min(1.0f, clear * 1.6f);
            c.blend(x, y, Rgba{18, 18, 30, static_cast<uint8_t>(245 * fog)});
        }
    return c;
}

// Ground tiles in the order the world maps use: grass, flowers, dirt road, forest floor, sand,
// dunes, snow, ice, ash, lava crack, swamp, mud, ruin stone, cobble, rock, tree.
Canvas groundTile(int index, int size, FontCache& fonts) {
    // The index links this table, the names and the special cases for 9, 14 and 15 below, so
    // reordering one means reordering them all.
    static const Rgba colors[16] = {
        {96, 160, 72, 255},   {110, 170, 80, 255},  {150, 116, 74, 255},  {58, 110, 56, 255},
        {222, 196, 130, 255}, {206, 176, 110, 255}, {236, 240, 246, 255}, {190, 220, 240, 255},
        {84, 78, 76, 255},    {110, 60, 50, 255},   {82, 104, 70, 255},   {104, 86, 60, 255},
        {150, 146, 136, 255}, {128, 124, 118, 255}, {96, 96, 100, 255},   {40, 86, 44, 255}};
    static const char* names[16] = {"草地", "花草", "土路", "林地", "沙地", "沙丘", "雪地", "冰面",
                                    "灰烬", "熔岩", "沼泽", "泥地", "遗迹", "石路", "岩石", "树木"};
    Canvas c(size, size);
    c.clear(colors[index]);
    // A few deterministic speckles so repeated tiles do not look flat.
    for (int k = 0; k < size / 6; ++k) {
        // The index shifts the pattern from tile to tile, and the modulo keeps centres inside.
        // With size 48, index 2 and k = 1 the speckle sits at (39, 15).
        const int x = (k * 53 + index * 17) % size, y = (k * 29 + index * 41) % size;
        c.fillEllipse(static_cast<float>(x), static_cast<float>(y), size / 24.0f, size / 32.0f,
                      colors[index].scaled(0.8f));
    }
    if (index == 14) c.fillEllipse(size / 2.0f, size * 0.55f, size * 0.38f, size * 0.3f, Rgba{70, 70, 76, 255});
    if (index == 15) {
        c.fillRect(size / 2 - size / 16, size / 2, size / 8, size / 3, Rgba{90, 60, 30, 255});
        c.fillEllipse(size / 2.0f, size * 0.4f, size * 0.36f, size * 0.3f, Rgba{30, 100, 40, 255});
    }
    if (index == 9) c.fillRect(size / 4, size / 2, size / 2, size / 20, Rgba{250, 120, 30, 255});
    c.label(fonts, names[index], size / 2.0f, size - 12.0f, size, 20, 12, kWhite.withAlpha(160), kInk.withAlpha(120));
    return c;
}

// A listed gid gets its word on orange; any other keeps a grey "gid N", so the sheet has no holes
// and the number can still be read.
Canvas markerTile(int gid, int size, FontCache& fonts) {
    static const std::pair<int, const char*> kinds[] = {{5, "阴影"},    {9, "障碍"},    {10, "怪物"}, {11, "装备箱"},
                                                        {13, "传送门"}, {14, "资源箱"}, {16, "据点"}};
    std::string name = "gid " + std::to_string(gid);
    bool used = false;
    for (const auto& [kind, word] : kinds)
        if (kind == gid) name = word, used = true;
    Canvas c(size, size);
    const Rgba color = used ? Rgba{230, 120, 40, 200} : Rgba{120, 120, 120, 120};
    c.fillRoundRect(6, 6, size - 12, size - 12, size / 8, color);
    c.strokeRoundRect(6, 6, size - 12, size - 12, size / 8, 3, kInk);
    c.label(fonts, name, size / 2.0f, size / 2.0f, size - 16, size - 16, size / 5, kWhite, kInk);
    return c;
}

}  // namespace

// Styles are compared by name, and whatever matches none of the others, "box" included, is drawn
// as a box. The manifest reader has already refused unknown style names.
Canvas paintPicture(const ArtEntry& entry, const Family& family, FontCache& fonts) {
    Canvas c(entry.width, entry.height);
    if (family.style == "portrait") paintPortrait(c, entry, family, fonts);
    else if (family.style == "icon") paintIcon(c, entry, family, fonts);
    else if (family.style == "scene") paintScene(c, entry, family, fonts);
    else if (family.style == "effect") paintEffect(c, entry, family, fonts);
    else if (family.style == "ring") paintRing(c, entry, family, fonts);
    else paintBox(c, entry, family, fonts);
    return c;
}

std::vector<std::pair<std::string, Canvas>> paintTroop(const ArtEntry& entry) {
    std::vector<std::pair<std::string, Canvas>> frames;
    const std::string prefix = "guaiwu/" + std::to_string(entry.image) + "/";
    for (const Pose& pose : kPoses)
        for (int n = 1; n <= pose.frames; ++n)
            frames.emplace_back(prefix + pose.folder + "/" + std::to_string(n) + ".png", troopFrame(entry, pose, n));
    if (entry.ranged) {
        // The shot points right like the troop's weapon: the head spans x 14 to 38 and the shaft
        // starts at 2, overlapping it.
        Canvas bolt(40, 14);
        bolt.fillEllipse(26, 7, 12, 5, troopColor(entry.image).scaled(1.4f));
        bolt.fillRect(2, 6, 26, 2, kInk);
        // Canvas cannot be copied, so it has to be moved into the list.
        frames.emplace_back(prefix + "zidan.png", std::move(bolt));
    }
    return frames;
}

Canvas paintTileset(const ArtEntry& entry, FontCache& fonts, std::string& error) {
    const int size = entry.tileSize;
    Canvas sheet(size * 4, size * 4);
    for (int i = 0; i < 16; ++i) {
        const int gid = i + 1;
        // Ground tiles are indexed from 0, fog and markers by gid from 1. An unknown set yields a
        // 1x1 canvas, which the check below turns into the error.
        Canvas tile = entry.tileSet == "fog"       ? fogTile(gid, size)
                      : entry.tileSet == "ground"  ? groundTile(i, size, fonts)
                      : entry.tileSet == "markers" ? markerTile(gid, size, fonts)
                                                   : Canvas(1, 1);
        if (tile.width() == 1) {
            error = "unknown tile set '" + entry.tileSet + "' (markers, ground or fog)";
            return Canvas(1, 1);
        }
        // Fills the sheet row by row: i = 6, which is gid 7, lands in column 2 of row 1, at (2 *
        // size, size).
        sheet.draw(tile, (i % 4) * size, (i / 4) * size);
    }
    return sheet;
}
