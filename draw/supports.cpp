// Support posts with feet and cross-braces, and block supports.
#include "draw/supports.h"

SupportHeightSlot g_aSupportSlots[kSupportSlotCount];
PaintStruct* g_pSupportTopParent;

bool PaintSupportBlocks(uint16_t, uint32_t, uint32_t, int) { return false; }
bool PaintSupportBlocksAboveBase(uint16_t, uint32_t, uint32_t, int) { return false; }
int PaintSupportPost(uint16_t, int, uint32_t, uint32_t, uint16_t) { return 1; }
int PaintSupportPostCheckered(uint16_t, int, uint32_t, uint32_t, uint16_t) { return 1; }
int PaintSupportPostLimitedBrace(uint16_t, int, uint32_t, uint32_t, uint16_t) { return 1; }
int PaintSupportPostFromBase(uint16_t, int, uint32_t, uint32_t, uint16_t) { return 1; }
void SupportSlotsReset() {}
