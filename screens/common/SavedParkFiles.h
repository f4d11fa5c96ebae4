// What the load and save park screens share of the saved-park list: an
// entry by its position, its saved-on text, names as the game cleans them,
// the delete question, a rename that refuses a taken name, and the press
// held on a row that offers delete and rename.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Shared/BrannicEngine2/MthUtil.h"

class GameManager;
enum class FileLoadKind : uint8_t;
class GUIButtonFrame;
class GUIFrameView;
class GUIMultiView;
class GUIObject;
class GUIPreviewView;
class GUIText;
class GUIView;
struct ParkFileInfo;
struct SavedParkEntry;

constexpr float kFileLongPressSeconds = 0.3f;

// The entry at a position of the game's saved-park list, or null.
const SavedParkEntry* SavedParkAt(int position);
// The entry at a position, chosen: the selection becomes the position, or
// -1 with a logged error under the screen's name where the list has none.
const SavedParkEntry* SelectSavedPark(const char* screen, int position, int* selection);
// "%d %s %d %02d:%02d:%02d": the day, month name, year and time of the file's last change.
std::string SavedParkTime(const SavedParkEntry& entry);
std::string FileTimeText(int day, int month, int year, int hour, int minute, int second);
// The name of a design of the game's current design list, "" without a game.
std::string TrackDesignName(int index);
// A name as the game cleans file names; "" for nothing left.
std::string SanitisedParkName(const char* text);
// The park of a held row, for the delete and rename menu it opens: its
// cleaned name and saved-on text into the buffers (left as they were, and a
// logged error under the screen's name, where the row names no park).
bool HeldSavedPark(const char* screen, int position, char* name, size_t nameSize, char* savedOn, size_t savedOnSize);
template <size_t N, size_t M> bool HeldSavedPark(const char* screen, int position, char (&name)[N], char (&savedOn)[M])
{
    return HeldSavedPark(screen, position, name, N, savedOn, M);
}
// Asks whether to delete the park (its name and saved-on text), as a yes /
// no dialog of the element name.
void AskToDeleteSavedPark(const char* name, const char* savedOn, const char* element);
// Asks whether to replace the file of the name, as a yes / no dialog of the
// element whose yes button saves.
void AskToReplaceFile(const char* name, const char* element);
// Says that a file cannot take the name, which another file has.
void SayNameTaken(const char* name);
// The new name of a rename, already cleaned: "" when nothing is left of it
// or it is the old name, and "" with a dialog when the game's check (one of
// the facade's "exists" calls) finds another file of the name.
std::string NewFileName(const char* clean, const char* oldName, bool (GameManager::*exists)(const char*));
// Renames the saved park to the cleaned text: false when nothing is left of
// it or it is the same name, and false with a dialog when the name is taken.
bool RenameSavedPark(const char* oldName, const char* text);
// Asks whether to delete the file of the name, as a yes / no dialog of the element name.
void AskToDeleteFile(const char* name, const char* element);
// The check every load screen makes before it hands a file on: true when the
// load would refuse the file, which a dialog then says (why, in the words of
// a failed load), so that the screen and the park shown stay as they are.
bool TellIfFileCannotLoad(const char* fileName, int location, FileLoadKind kind);

// A press held on a row of a file list: once it has lasted the time, the
// delete / rename selector opens beside the row, and the release that ends
// the press is not taken as a tap.
struct FileLongPress {
    float time = 0.0f;
    bool pending = false;
    int row = -1;

    void Clear() { *this = FileLongPress{}; }
    void Start(int pressed)
    {
        time = 0.0f;
        pending = true;
        row = pressed;
    }
    // The row whose hold has just lasted the time (the press is then over), or -1.
    int Step(float dt);
    // True when the GUI event is a release, which ends the press: a quick
    // click (its press and release in one batch of events) is a tap on the
    // row, not a hold.
    bool EndedBy(int eventType);
    // A finger moved beyond the drag distance ends the press.
    void CancelIfDragged(const Vector2& from, const Vector2& to);
};
// The entries of the delete / rename selector, as its index reads them.
constexpr int kFileMenuDelete = 0;
constexpr int kFileMenuRename = 1;
// Opens the delete / rename selector of the element at a row, whose release
// ending the press is ignored.
void OpenFileMenuAt(GUIObject* row, const char* element);

// One row of a file list: a clear, touchable view hung from the top of the
// list's content at its place, named by the format with the row number, and
// the park's name in it, left-aligned in the colour. The view, or null; the
// text goes to text.
struct FileRowLook {
    int layer;
    float width, height;
    const char* idFormat;     // "%d" of the row
    const float* textColour;
};
GUIView* AddFileRow(const FileRowLook& look, GUIObject* content, int row, const char* name, GUIText** text);
// The row (of count) that is the object, or -1.
int FileRowOf(GUIView* const* rows, int count, const GUIObject* object);
// Marks one row of a list (-1 none): its back yellow and its text dark, the
// others clear with the look's text colour.
void HighlightFileRows(GUIView* const* rows, GUIText* const* texts, int count, int row, const float* restColour,
                       const float* selectedTextColour);

// A file list in its frame: ordered top to bottom, its content tinted by
// the alpha, with the scroll bar and the arrows (of the size, for rows of
// the height) of every file list.
GUIMultiView* SpawnFileList(int layer, GUIObject* frame, float width, float height, float contentAlpha,
                            float arrowSize, float rowHeight);
// The figures of a saved park's summary as rows of "label: value" hung from
// the top of a list's content (date, guests, rating, rides, cash, loan, park
// value, then the objective's outcome), the groups the summary has; the
// value texts go to values (at most valueSlots). The content's height.
float AddParkFigures(int layer, GUIObject* content, const SavedParkEntry& entry, GUIText** values, int valueSlots);
// True when the summary has any of the figures' groups.
bool ParkHasFigures(const SavedParkEntry& entry);
// "(Statistics unavailable)" in the middle of a frame, fitted to the width.
GUIText* AddParkFiguresUnavailable(int layer, GUIObject* frame, float width);

// The texts over a file's preview: a dark strip at the top with the title,
// the saved-on line at the bottom and "(Preview unavailable)" in the middle
// (hidden), hung from parent and fitted to the preview size d.
struct FilePreviewTexts {
    GUIView* strip = nullptr;
    GUIText* title = nullptr;
    GUIText* date = nullptr;
    GUIText* unavailable = nullptr;
};
// A park file's picture, d x d in the middle of its frame, empty until a file is shown.
GUIPreviewView* AddFilePreview(int layer, GUIObject* frame, float d);
FilePreviewTexts AddFilePreviewTexts(int layer, GUIObject* parent, float d, float stripY, float dateY);
// Shows a file's picture (loaded first) where its header holds one, else an
// empty preview and the "unavailable" line (either may be null); true where
// the file has a picture.
bool ShowFilePreview(GUIPreviewView* preview, GUIText* unavailable, const char* fileName, int folder,
                     const ParkFileInfo* info);
// "Saved on" and the time, for the line under the preview.
std::string FileSavedOnLine(const std::string& when);
// The green button that acts on the chosen file, off until a file is chosen.
GUIButtonFrame* AddFileActionButton(int layer, GUIObject* parent, int horzAnchor, const char* label, const char* name,
                                    float x, float y, float width);
// A file list under the pop-ups it opens: it scrolls only while no selector
// is open, and takes touches only while no selector and no dialog is.
void FileListFollowPopUps(GUIMultiView* list);
// The save window's green save button (disabled dark, with a red label), of the width, at its bottom right.
GUIButtonFrame* SpawnSaveButton(int layer, GUIObject* window, float width, float x, const char* label,
                                const char* name);
