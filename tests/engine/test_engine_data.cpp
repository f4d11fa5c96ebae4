// The data slots: the 513th resource, deferred deletion, lookup by name,
// and text tables with their language fallback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "test_engine.h"

// The slot table is one pool shared by the different kinds of resource. It is filled through one
// creator here, and then two creators and the text loader have to be turned away.
TEST_F(EngineTest, The513thResourceIsRefusedUntilASlotIsFreed)
{
    std::vector<DataAnimSet*> sets;
    for (int i = 0; i < kDataSlotCount; ++i)
        sets.push_back(engine->DataCreateAnimSet());
    // The last creation succeeding shows that the table holds at least kDataSlotCount objects. It
    // is an ASSERT because the refusals below mean nothing unless the table is full.
    ASSERT_NE(sets.back(), nullptr);
    LogCapture log;
    EXPECT_EQ(engine->DataCreateObjectAnimSet(), nullptr);
    EXPECT_EQ(engine->DataCreateAnimSet(), nullptr);
    EXPECT_EQ(engine->DataLoadMLT("HudText", 2), nullptr);
    // One message for each of the three refused calls. The text loader reports the lack of a slot
    // too, rather than only returning null.
    EXPECT_EQ(log.Count("No Free Data Slots left!"), 3);
    engine->DataDestroy(sets[100]);
    DataObjectAnimSet* next = engine->DataCreateObjectAnimSet();
    ASSERT_NE(next, nullptr);
    // Slot 100 is the single free one, so the new object has to land there although its type
    // differs from the one that left.
    EXPECT_EQ(engine->GetDataSlot(100), next);
}

// A resource whose load is still running cannot be deleted yet, so DataDestroy marks it and a
// later Update removes it once the load state has moved on.
TEST_F(EngineTest, ResourcesInFlightAreDeletedOnceTheirLoadEnds)
{
    struct Case { int32_t endState; };
    for (const Case c : {Case{kLoadLoaded}, Case{kLoadFailed}}) {
        auto* texture = new DataTexture();
        texture->SetLoadState(kLoadReading);
        // The texture belongs to the engine from here on, which is why the test has no delete of
        // its own.
        const int slot = engine->DataStore(texture);
        engine->DataDestroy(texture);
        engine->DataDestroy(texture); // asked twice, counted once
        EXPECT_EQ(engine->GetDataSlot(slot), texture);
        EXPECT_EQ(engine->GetPendingDeleteCount(), 1);
        // The state is still kLoadReading, so this Update has to leave the texture in its slot.
        engine->Update(0.1f);
        EXPECT_EQ(engine->GetDataSlot(slot), texture);
        texture->SetLoadState(c.endState);
        engine->Update(0.1f);
        // The texture is gone by now and its pointer must not be followed; the slot and the
        // counter are what can still be asked.
        EXPECT_EQ(engine->GetDataSlot(slot), nullptr);
        EXPECT_EQ(engine->GetPendingDeleteCount(), 0);
    }
}

TEST_F(EngineTest, ResourcesNotInFlightAreDeletedAtOnce)
{
    DataObjectAnimSet* set = engine->DataCreateObjectAnimSet();
    engine->DataDestroy(set);
    EXPECT_EQ(engine->GetDataSlot(0), nullptr);
    LogCapture log;
    // This object was not stored in a slot and lives on the stack, so the engine must refuse it
    // with a message instead of deleting it.
    DataAnimSet stray;
    engine->DataDestroy(&stray);
    EXPECT_TRUE(log.Contains("Data is not NULL but could not be found in Data List"));
    engine->DataDestroy(nullptr);
    // The one line is the message about the stray object: destroying null adds nothing to the log.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The search strips the folder and the extension, then takes the first object whose base name
// begins with the given text. "Font" fits both Font1 and FontOutlined and gives Font1, which was
// stored earlier; "FontO" fits the second alone.
TEST_F(EngineTest, DataFindMatchesTheStartOfTheBaseName)
{
    auto add = [&](const char* name) {
        auto* set = engine->DataCreateAnimSet();
        set->SetFileName(name);
        return set;
    };
    DataAnimSet* none = add("/data/README");
    DataAnimSet* font1 = add("/data/ui/Font1.png");
    DataAnimSet* outlined = add("FontOutlined.png");
    (void)none;
    struct Case { const char* name; DataBase* expected; };
    const Case cases[] = {
        {"Font", font1},
        {"Font1", font1},
        {"FontO", outlined},
        {"", font1},                 // the first object with an extension
        {"Font1.png", nullptr},      // the extension is not part of the base name
        {"Beams", nullptr},
        {"README", nullptr},         // no extension: skipped
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine->DataFind(c.name), c.expected) << c.name;
}

// Language 6 reads the _DE file and language 2 the _US file. No file is written for language 4, so
// that request has to end up with the US table.
TEST_F(EngineTest, TextTablesFallBackToUSEnglishOnce)
{
    WriteTextFile(Folder() / "HudText_US.mlt", "HUD_A|Alpha\r\nHUD_B|Beta\r\n");
    WriteTextFile(Folder() / "HudText_DE.mlt", "HUD_A|Alfa\r\nHUD_B|Beta\r\n");
    LogCapture log;
    DataMLT* german = engine->DataLoadMLT("HudText", 6);
    ASSERT_NE(german, nullptr);
    EXPECT_STREQ(engine->GetMLTText(german, "HUD_A"), "Alfa");
    EXPECT_FALSE(log.Contains("Auto-Switching"));

    DataMLT* french = engine->DataLoadMLT("HudText", 4);
    ASSERT_NE(french, nullptr);
    EXPECT_TRUE(log.Contains("MLT Auto-Switching to EnglishUS"));
    // The table reports the language it really holds, 2, and not the 4 that was asked for.
    EXPECT_EQ(french->GetLanguage(), 2);
    EXPECT_STREQ(engine->GetMLTText(french, "HUD_A"), "Alpha");
    EXPECT_STREQ(french->GetFileName(), "HudText.mlt");
    // The stored name has no language suffix, so both tables are called HudText.mlt and the search
    // gives the one loaded first.
    EXPECT_EQ(engine->DataFind("HudText"), german);

    engine->m_language = 6;
    // Language 0 stands for the engine's current language, which was set to 6 just above.
    EXPECT_EQ(engine->DataLoadMLT("HudText", 0)->GetLanguage(), 6);
    // Neither a table for language 4 nor a US one exists under this name, so the fallback fails as
    // well and the result is null.
    EXPECT_EQ(engine->DataLoadMLT("Missing", 4), nullptr);
    EXPECT_STREQ(engine->GetMLTText(nullptr, "HUD_A"), "");
}

// Language 2 is itself the fallback, so there is no other table to switch to. A file with a single
// entry must still give a usable table.
TEST_F(EngineTest, AUSEnglishTableIsKeptWhateverItsLoadReported)
{
    WriteTextFile(Folder() / "Short_US.mlt", "HUD_A|Alpha\r\n");
    DataMLT* table = engine->DataLoadMLT("Short", 2);
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(table->GetText("HUD_A"), "Alpha");
}

TEST(EngineDataBase, FreshResourcesAndFileNames)
{
    DataBase base;
    EXPECT_EQ(base.GetKind(), kDataKindBase);
    EXPECT_EQ(base.GetFileVariant(), 0);
    EXPECT_EQ(base.GetLoadState(), kLoadCreated);
    EXPECT_EQ(DataTexture().GetKind(), kDataKindTexture);
    EXPECT_EQ(DataMLT().GetKind(), kDataKindMLT);
    EXPECT_EQ(DataAnimSet().GetKind(), kDataKindAnimSet);
    EXPECT_EQ(DataObjectAnimSet().GetKind(), kDataKindObjectAnimSet);

    LogCapture log;
    EXPECT_FALSE(base.SetFileName(nullptr));
    EXPECT_TRUE(log.Lines().empty());
    // 255 characters is the longest name accepted and 256 is refused with a message. The refused
    // name leaves the earlier one in place, as the last comparison shows.
    const std::string longest(255, 'a');
    EXPECT_TRUE(base.SetFileName(longest.c_str()));
    EXPECT_FALSE(base.SetFileName(std::string(256, 'b').c_str()));
    EXPECT_TRUE(log.Contains("Filename is too long to be stored for this piece of data!"));
    EXPECT_EQ(std::string(base.GetFileName()), longest);

    base.SetRawData(static_cast<uint8_t*>(std::malloc(16))); // freed with the resource
}
