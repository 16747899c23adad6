// Random hero templates for the tavern, rewards and the field tavern.
#pragma once

// A hero template id: 1..75 uniformly; while the review mode is on, one of a reduced list of 50.
int getRandomHeroId();
