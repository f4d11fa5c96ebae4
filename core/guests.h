// The people of the park: guests and staff.
#pragma once

void PersonsUpdate(); // once per unpaused simulation tick; nothing in the editor modes
