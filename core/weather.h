// The weather and its changes.
#pragma once

void WeatherUpdate(); // once per unpaused simulation tick; nothing in the editor modes
void WeatherReset(int climate); // at scenario start and for a new map
