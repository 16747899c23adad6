// Random rewards shared by purchases and events: a whole equipment set and a legendary hero.
#pragma once

// Set 1..6 at random; each of its six pieces is created with quality lowQuality + random % 3
// and stored owned. The set id, or 0 when the set is missing from the table.
int grantRandomEquipSet(int lowQuality);
// A hero of the template joins the player at the grade. Its seq, or 0 when none was created.
int grantHero(int templateId, int grade);
// A random hero template joins the player at grade 5. Its seq, or 0 when none was created.
int grantLegendaryHero();
