// Names of heroes and of the assistant positions they work at.
#pragma once

#include <string>

// The hero's custom name when it has one, else its template's name ("" for a missing hero).
std::string getHeroName(int seq);

// The name of assistant position 1..6 ("" for any other).
const char* getPlaceName(int position);
