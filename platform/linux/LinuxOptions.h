// Command-line options of the quarnby executable.
#pragma once

#include <string>

struct LinuxOptions {
    bool help = false;
    bool headless = false;
    bool version = false;
    bool verbose = false;       // --verbose: developer log lines on stderr too
    std::string dataFolder;     // --data DIR
    std::string docsFolder;     // --docs DIR
    int frames = -1;            // --frames N: frames to run (-1: until closed; headless runs its default)
    int speed = 0;              // --speed 0-3: the game speed of the run
    std::string screenshot;     // --screenshot FILE.png
    std::string save;           // --save FILE.sv6: the park saved after the run
    std::string inputScript;    // --input FILE: window input by frame (LinuxInputScript.h)
    std::string openFile;       // a park, scenario or design to open
    std::string error;          // set when the command line is bad
};

// Parses argv; on a bad command line sets error and returns false.
bool LinuxOptionsParse(int argc, const char* const* argv, LinuxOptions& options);
const char* LinuxOptionsUsage();
