// A simple, steady player for a started park, run headless: on the first day
// it builds the first flat ride the park offers with food, drink and toilets
// by the gate, hires a handyman and a mechanic and opens the park; then each
// month it reopens rides that stand closed, adds the next flat ride when it
// has the money and its guests outgrow its rides, more stalls with them, a
// cash machine once research invents one, and staff as the park grows. When the avenue has no
// room left it lays a side street off the walk over free level land, trees
// cleared, and lines that; where no free level land lies by the walk it
// makes a plot for the street, buying the land the park offers for sale
// there and levelling it with the land tool, paying for both. Once the flat rides are many, or no street finds
// room, it places a coaster from a built-in design where its money allows,
// on free land it joins to the walk.
// The campaign's long-run checks and the "parkyears" tool play with it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ParkPlayerFigures {
    int month = 0;            // months played (the date's month counter)
    int guests = 0;           // in the park
    int rating = 0;           // 0-999
    double cash = 0;          // currency units
    double loan = 0;
    int ridesOpen = 0;        // rides (not stalls) open
    int ridesBroken = 0;      // broken down now
    int stalls = 0;           // shops and facilities open
    int litter = 0;           // litter on the ground
    int oldLitter = 0;        // of it, old enough to weigh on the rating
    int happyPercent = 0;     // of the guests in the park, happiness above 128
    int lost = 0;             // lost guests the rating counts
    int arrivalChance = 0;    // out of 65,536 a tick
    int suggestedMaximum = 0; // the open rides' guest capacity
    int heading = 0;          // guests on their way in
    int entryFee = 0;         // tenths
    int valueSum = 0;         // what the open rides are worth over their prices
    int penalty = 0;          // the rating penalty
    int awardsGood = 0;       // awards held
    int awardsBad = 0;
    int handymen = 0;
    int mechanics = 0;
    int32_t objectiveStatus = 0;
    int weather = 0;          // the weather kind 0-5
    int rain = 0;             // rain level 0-3
    int meanHappiness = 0;    // of the guests in the park, 0-255
    int meanEnergy = 0;
    int lowCashPercent = 0;   // of the guests in the park, under a tenth of the park's starting cash
    int unhappyThought = 255; // the commonest newest thought of the guests at happiness 128 or below
};

// A street the player laid off the walk: its first and last tiles, the
// tiles of free land it had either side, its height and path.
struct ParkSideStreet {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int band = 0;
    int height = 0;           // element units
    int pathSlot = 0;
};

class ParkPlayer {
public:
    // Starts a built-in scenario (or the title park) as the front end does;
    // false when it does not load.
    static bool Start(const char* fileName);
    // With advertising on, the player keeps the park advertised while it has
    // the money (a guest objective's player would).
    void SetAdvertising(bool on) { m_advertise = on; }
    // The rides' prices as a share of what each first asked, in percent (100
    // leaves them as built; the stalls keep theirs).
    void SetRidePricePercent(int percent) { m_pricePercent = percent; }
    // A careless player builds only its first day's rides and stalls and
    // never hires more staff (a guest objective's player must do better).
    void SetCareless(bool on) { m_careless = on; }
    // Flat rides, stalls and facilities of the named ride objects, each on the
    // first plot along the avenue, else along a side street, that takes it,
    // opened; true when one was built.
    bool Build(const std::vector<std::string>& objects);
    // The first day's build, and the park opened.
    void FirstBuild();
    // A month of play at the top speed with the player's monthly round at its
    // end; afterFrame, when given, is called after every frame of it.
    void PlayMonth(const std::function<void()>& afterFrame = {});
    ParkPlayerFigures Figures() const;
    // The last refusal of a build (empty when none).
    const std::string& LastRefusal() const { return m_refusal; }
    // The side streets laid so far, the first first.
    const std::vector<ParkSideStreet>& SideStreets() const { return m_streets; }
    // The coaster placed last, -1 when none.
    int LastCoaster() const { return m_lastCoaster; }

private:
    void MonthlyRound();
    bool BuildOne(const std::string& object);
    void Hire(int staffType, int wanted);
    bool PlaceCoaster();

    std::vector<std::string> m_flatRidesBuilt;
    std::vector<ParkSideStreet> m_streets;
    int m_flatRides = 0;
    int m_stallRounds = 0;
    bool m_cashMachine = false;
    int m_coasters = 0;
    int m_coasterTries = 0;
    int m_lastCoaster = -1;
    std::string m_refusal;
    bool m_advertise = false;
    bool m_careless = false;
    int m_pricePercent = 100;
    std::map<int, int> m_firstPrices;      // ride index: the price it first asked
};
