// Mazes: stand-ins until the maze module is built.
#include "core/rides/maze.h"

void GameCommandMaze(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                     int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void GameCommandPlaceMazeDesignTile(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t,
                                    int32_t* cost, int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}
