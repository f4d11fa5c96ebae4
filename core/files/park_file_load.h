// Park file loaders: starting a scenario, opening a file in the editor and
// continuing a saved park, each a step machine that also reads quick saves;
// the widening of a 10,000-record entity block, the checks a park passes
// before it replaces the running one, and the repairs after a load.
//
// A load never writes into the running park until the whole file has been
// read and checked: the chunks decode into a staging park state block,
// which is checked (lists, counts, element runs, rides, object slots)
// and only then copied over the running one. The object slots are the one
// part a load changes before that point; a load that fails after touching
// them loads the running park's objects back.
#pragma once

#include <cstdint>

struct ObjectHeader;
struct ParkState;
enum class ParkFileJob : uint8_t;

// The begins return 1 when the file is open and read into memory, else 0.
// The steps return 1 when done; progress in percent; error 0 or negative
// (see kParkFileError... in core/park_file_save.h), the file then closed and
// the running park as it was.
int ParkFileLoadScenarioBegin(const char* name, int folder); // kind 1 only: starting a scenario
int ParkFileLoadScenarioStep(int* progress, int* error);
int ParkFileLoadEditorBegin(const char* name, int folder);   // kind 0 or 1: the editors
int ParkFileLoadEditorStep(int* progress, int* error);
int ParkFileLoadGameBegin(const char* name, int folder);     // kind 0: continuing a saved park
int ParkFileLoadGameStep(int* progress, int* error);
void ParkFileLoadAbort();
int ParkFileLoadIsQuickSave();  // 1 while the running load reads a quick save
// Whether a load reads the file of that name as a quick save ("auto.qds", "gtbg.qds").
bool ParkFileIsQuickSaveName(const char* name);
// The checks a load makes before it touches the park in play, made on their
// own for the load of that job (LoadGame: a saved park, in play or into the
// editor; LoadEditor: a landscape or scenario opened in the editors;
// LoadScenario: a scenario started): the checksum, then the whole file read
// into the staging block and checked, then every object it lists found sound
// in the object folders (or packed sound in the file). 0 when it passes; else
// the error the load would end with (kParkFileErrorNoFile or, for the other
// jobs, kParkFileErrorNoFileLoad; kParkFileErrorBadFile; kParkFileErrorNewer;
// kParkFileErrorObjectGame or, for the other jobs, kParkFileErrorObject with
// the object's name in ParkFileLastFailure), logged with the reason. While a
// save or load runs the staging block is theirs: nothing is checked and 0 is
// returned.
int ParkFileLoadCheckStaged(const char* name, int folder, ParkFileJob job);

// The 10,000-record layout into the 15,000-record one, on the running park
// whose entity block and the rest of the state were read 5,000 records low.
void ParkFileWidenEntities();
void ParkFileRepairAfterLoad();
// The fixes of two built-in scenarios' parks (a game load, and a scenario start).
void ParkFileBuiltinScenarioFixes();

int ParkFileObjectsReloadBegin();
int ParkFileObjectsReloadStep(int* progress, int* error);

// The checks a loaded park block passes before it replaces the running one.
// elementCount: the elements the file gave; objectList: its 721 headers (all
// 0xFF for an empty slot). Null reason is allowed.
bool ParkStateValidate(const ParkState& state, uint32_t elementCount, const ObjectHeader* objectList,
                       const char** reason);
