// Track designs made the way a player makes one in the track designer: a ride
// of a starter vehicle built piece by piece with the game's commands, given an
// entrance and an exit, tested until it is rated, and saved as a design. The
// core must be started (file layer, language, object index); the files go to
// the documents folder.
#pragma once

#include <string>
#include <vector>

struct BuiltInDesign {
    const char* fileName;        // "%s.td6"
    const char* vehicle;         // the ride object, by its name in the object files
    int rideType;
    std::string track;           // the pieces by their park script names, from the first station piece on;
                                 // "+over" after a name lays the piece of the ride's other variant
    int trains;                  // trains on the circuit at once, kept apart by its block sections
    int launchSpeed = 0;         // a launched ride's launch speed setting, m/s; 0 keeps the type's own
};

const std::vector<BuiltInDesign>& BuiltInDesigns();

// False with a message when the designer refused a step.
bool DesignBuildInDesigner(const BuiltInDesign& design, std::string* error);
