// Research of new rides and scenery.
#pragma once

void ResearchUpdate(); // once per unpaused simulation tick

// A quarter of the funding level's monthly cost, booked every game week.
void ResearchWeeklyCost();
