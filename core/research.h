// Research of new rides and scenery.
#pragma once

void ResearchUpdate(); // once per unpaused simulation tick
