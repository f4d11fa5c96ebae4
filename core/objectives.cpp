// Objectives, warnings and awards: stand-ins until the module is built.
#include "core/objectives.h"

void ObjectiveCheck() {}
void RatingWarningDaily() {}
void EntryFeeWarningMonthly() {}
void AwardsMonthly() {}
