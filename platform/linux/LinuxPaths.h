// Where Quarnby keeps its data on Linux: the game data folder (the build's
// data folder or --data) and the documents folder ($QUARNBY_DOCS, else
// $XDG_DATA_HOME/quarnby, else ~/.local/share/quarnby, or --docs).
#pragma once

#include <string>

std::string LinuxDefaultDocumentsFolder();
// Creates the folder and its parents; true when it exists afterwards.
bool LinuxMakeFolders(const std::string& path);
