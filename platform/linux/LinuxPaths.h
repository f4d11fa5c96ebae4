// Where Quarnby keeps its data on Linux: the game data folder (the build's
// data folder or --data) and the documents folder ($QUARNBY_DOCS, else
// $XDG_DATA_HOME/quarnby, else ~/.local/share/quarnby, or --docs).
#pragma once

#include <string>

std::string LinuxDefaultDocumentsFolder();
// Where saved pictures go: the documents folder's "Pictures" for a run on
// documents of its own, else $XDG_PICTURES_DIR/Quarnby or ~/Pictures/Quarnby.
std::string LinuxPicturesFolder(const std::string& docsFolder);
// Creates the folder and its parents; true when it exists afterwards.
bool LinuxMakeFolders(const std::string& path);
