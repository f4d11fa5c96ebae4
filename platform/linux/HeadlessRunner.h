// The headless run of "quarnby --headless": the application manager and the
// game facade without a window. Start-up stages until started, then the
// title park (a new park without one), or the scenario or saved park of the
// command line, a number of frames at a game speed, and optionally a save
// and a screenshot.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

struct LinuxOptions;

constexpr int kHeadlessDefaultFrames = 200;
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
// Frames the start-up may keep failing a stage (the sprite file) before the
// run gives up; the game itself would keep trying.
constexpr int kHeadlessStartupRetryFrames = 60;

// Exit statuses.
constexpr int kHeadlessOk = 0;
constexpr int kHeadlessFailed = 1;      // start-up, load, save or screenshot failed
constexpr int kHeadlessCannotOpen = 2;  // a file of a kind a headless run does not open

// The park's figures a run prints at its end.
struct HeadlessFigures {
    uint32_t ticks;          // simulation ticks the frames ran
    int guestsInPark;
    int ridesOpen;
    uint32_t customers;      // every ride's customers since it opened
    int parkRating;          // 0-999
    int32_t cash;            // tenths of the currency unit
    int day;                 // 1-based
    int month;               // 2-9: March to October
    int year;                // from 1
};
HeadlessFigures HeadlessFiguresRead(uint32_t ticks);
// "Guests in park: 12, rides open: 9 (40 customers), park rating: 612, cash: 4,980.0, date: 3 March, year 1"
std::string HeadlessFiguresText(const HeadlessFigures& figures);

// Runs with the engine in g_pEngine; progress and results go to out, errors
// (one clear line each) to err. Returns the process exit status.
int HeadlessRun(const LinuxOptions& options, std::FILE* out, std::FILE* err);

// What a run does once the park is ready: the frames of a headless run, or
// the window's loop. Returns the process exit status.
using LinuxGamePlay = std::function<int(const LinuxOptions& options, std::FILE* out, std::FILE* err)>;
// The application a run makes: the game view's device size, whether it
// draws with GL (a window) and whether it has a HUD, and with it sound.
struct LinuxRunSetup {
    int32_t width;
    int32_t height;
    bool gl;
    bool hud = false;   // the HUD manager is made (a window run), and through it the sound manager
};
// The application manager and its start-up, then the park of the command
// line (or the title park, or a new one), then play; the application lives
// while play runs. Returns the process exit status.
int LinuxRunGame(const LinuxOptions& options, std::FILE* out, std::FILE* err, const LinuxRunSetup& setup,
                 const LinuxGamePlay& play);
// Whether a run opens the file itself (a saved park or a scenario); other
// files are handed to the game's import.
bool LinuxOpensDirectly(const std::string& path);
