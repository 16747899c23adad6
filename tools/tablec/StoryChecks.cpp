// Content rules of the stories and the tutorial.
#include "tablec/ContentRules.h"

#include <sstream>

namespace content_rules {

// ------------------------------------------------------------------ rules: stories and the tutorial

void storyRules(Content& c) {
    for (int opening : {1, 2, 3, 6}) {
        if (!c.storyHasLine(opening, 1)) {
            c.error(c.story.file(), "opening story " + std::to_string(opening) + " needs line 1");
            continue;
        }
        const uint32_t key = static_cast<uint32_t>(opening) * 1000 + 1;
        const std::string page = text(c.story.at(key).text);
        std::stringstream lines(page);
        std::string line;
        int count = 0;
        // Each # ends a line. Two in a row give an empty line that counts towards the six, while
        // one at the very end adds nothing: "a##b#" makes three lines.
        while (std::getline(lines, line, '#')) {
            ++count;
            if (characters(line) > 16)
                c.error(c.story.whereKey(key, "text"), "opening page line '" + line + "' is longer than 16 characters");
        }
        if (count > 6) c.error(c.story.whereKey(key, "text"), "an opening page shows at most 6 lines");
    }
    for (int battle : {4, 5}) {
        if (c.storyLength(battle) < 4)
            c.error(c.story.file(), "first-battle story " + std::to_string(battle) + " needs lines 1..4");
        // Still runs when the story is too short, so the bubbles that do exist are measured in the
        // same pass.
        for (int line = 1; line <= 4; ++line)
            if (c.storyHasLine(battle, line)) {
                const uint32_t key = static_cast<uint32_t>(battle) * 1000 + static_cast<uint32_t>(line);
                if (characters(text(c.story.at(key).text)) > 36)
                    c.error(c.story.whereKey(key, "text"), "a first-battle bubble holds about 36 characters");
            }
    }
    // Lines run 1, 2, 3 without gaps.
    for (size_t i = 0; i < c.story.size(); ++i) {
        const auto r = c.story.row(i);
        if (r.line < 1 || (r.line > 1 && !c.storyHasLine(r.storyId, r.line - 1)))
            c.error(c.story.where(i, "line"), "story " + std::to_string(r.storyId) + " line " + std::to_string(r.line) +
                                                  " follows a gap: the story ends before it");
    }
    // Tutorial: the first step of a guide that highlights nothing is a story step.
    for (int step : {1, 8, 9, 16, 23, 31, 36, 40, 41}) {
        if (!c.lead.has(static_cast<uint32_t>(step))) continue;
        // A step that is absent from the table is skipped above, because at() needs its row.
        const auto l = c.lead.at(static_cast<uint32_t>(step));
        if (l.storyId == 0 || !c.storyHasLine(l.storyId, 1))
            c.error(
                c.lead.whereKey(static_cast<uint32_t>(step), "storyId"),
                "step " + std::to_string(step) +
                    " opens a guide without a highlight: it must show a story (a bubble would swallow every touch)");
    }
    for (size_t i = 0; i < c.lead.size(); ++i) {
        const auto l = c.lead.row(i);
        if (l.storyId != 0 && !c.storyHasLine(l.storyId, 1))
            c.error(c.lead.where(i, "storyId"),
                    "step " + std::to_string(l.id) + ": story " + std::to_string(l.storyId) + " has no line 1");
        // The length matters only without a story; a step that shows one may have longer text.
        if (l.storyId == 0 && characters(text(l.text)) > 25)
            c.error(c.lead.where(i, "text"),
                    "step " + std::to_string(l.id) + ": a guide bubble fits about 25 characters");
    }
}

}  // namespace content_rules
