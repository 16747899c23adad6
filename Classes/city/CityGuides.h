// The tutorial guides the city starts (depth 1000, tag 63874 on the running scene).
#pragma once

// After building or upgrading: 3 recruiting heroes, 4 recruiting soldiers, 10 building the
// farms, 11 assigning workers.
void startGuideAfterBuilding(int building);
