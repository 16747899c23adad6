// Reviving a dead hero for gold.
#pragma once

// B + int(B x (grade - 1) x 0.1) with B the base price of the star (1..6); 0 for another star.
int revivePrice(int star, int grade);

// Pays the price and brings the dead hero back; false, changing nothing, for a hero that is not
// dead or when gold is short. Counts the revival for the achievements from star 3 up.
bool reviveHero(int seq);
