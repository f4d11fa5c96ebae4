// The lists that build only the rows in sight (a few row objects serve a
// list of any length and are moved as it scrolls): where the rows start.
#pragma once

class GUIMultiView;

// The first list position in sight: how far the content's top stands above
// the list's top, in rows (0 without a list).
int ListFirstVisible(GUIMultiView* list, float rowHeight);
// The first position the built rows show: lead rows (two unless said) above
// the first in sight, moved up so that the rows end with the list.
int ListFirstBuilt(int firstVisible, int rows, int count, int lead = 2);
