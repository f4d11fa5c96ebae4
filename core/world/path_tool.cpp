// Footpath tool: a stand-in until the tool is built.
#include "core/world/path_tool.h"

void PathToolTick() {}
void PathToolSaveSelectedType() {}
void PathToolRestoreSelectedType() {}
void PathToolBuildTypeList() {}
