// News: a stand-in until the news module is built.
#include "core/news.h"

void NewsUpdate() {}
