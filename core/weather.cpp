// The weather: a stand-in until the weather module is built.
#include "core/weather.h"

void WeatherUpdate() {}

void WeatherReset(int) {}
