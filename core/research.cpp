// Research: a stand-in until the research module is built.
#include "core/research.h"

void ResearchUpdate() {}

void ResearchWeeklyCost() {}
