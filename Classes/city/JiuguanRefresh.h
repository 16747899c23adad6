// The tavern's candidates (table `jiuguanhero`): randomly generated heroes on sale.
#pragma once

// n = 6 rebuilds the tavern: every candidate is replaced by six new ones (the very first
// rebuild fixes the first of them: template 2, grade 3, 300 gold, skills 55 and 1). Any other n
// adds n candidates and returns the seq of the last one added. `cheap` keeps grades to 1..3,
// otherwise 1..5.
int refreshJiuguanHero(int n, bool cheap);
