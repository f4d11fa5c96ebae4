// News items: the queue shown to the player and the archive.
#pragma once

void NewsUpdate(); // once per real-time tick that fell due, unless paused
