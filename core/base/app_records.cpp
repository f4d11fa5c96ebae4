// The application-side records the core resets.
#include "core/base/app_records.h"

AppSelectedSubject g_AppSelectedSubject = {255, -1};
