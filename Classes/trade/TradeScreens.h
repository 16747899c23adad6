// Hands the screens of this folder to the lower floors that open them without knowing them: the
// map toolbar's bag and the item details. Called once at launch.
#pragma once

void installTradeScreens();
