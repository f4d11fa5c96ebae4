// Handed-over files on a real core: the free names an import takes, the
// name before the first dot, and files turned away moved into the
// "Import rejected" folder, never deleted and not offered again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "hud/facade/GameManager.h"
#include "tests/hud/facade_test_env.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

class FacadeImport : public FacadeRun {
protected:
    // A scenario handed over under a name ("park.sc_").
    void HandOver(const std::string& name)
    {
        fs::copy_file(fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6", Docs() / name,
                      fs::copy_options::overwrite_existing);
    }
    // Scans and imports the one waiting file; the name it was given.
    std::string ImportOne()
    {
        const ImportStatus* status = g_pGameManager->ScanImportFiles();
        EXPECT_EQ(status->status, kImportWaiting);
        const std::string name = status->proposedName;
        status = g_pGameManager->AcceptImportFile();
        EXPECT_EQ(status->status, kImportNothingWaiting);
        return name;
    }
    fs::path Rejected() const { return Docs() / "Import rejected"; }
};

TEST_F(FacadeImport, AParkTakesTheNextFreeNumber)
{
    StartToTitlePark();
    for (const char* expected : {"park", "park (2)", "park (3)"}) {
        HandOver("park.sc_");
        EXPECT_EQ(ImportOne(), expected);
        EXPECT_TRUE(fs::exists(Docs() / (std::string(expected) + ".sc6"))) << expected;
    }
    // A numbered name whose target is taken gets the next number, not a second one.
    fs::remove(Docs() / "park (3).sc6");
    HandOver("park (2).sc_");
    EXPECT_EQ(ImportOne(), "park (3)");
    EXPECT_TRUE(fs::exists(Docs() / "park (3).sc6"));
    EXPECT_FALSE(fs::exists(Docs() / "park (2) (2).sc6"));
}

TEST_F(FacadeImport, SeveralDotsKeepThePartBeforeTheFirst)
{
    StartToTitlePark();
    HandOver("Lakeside.final.v2.sc_");
    EXPECT_EQ(ImportOne(), "Lakeside");
    EXPECT_TRUE(fs::exists(Docs() / "Lakeside.sc6"));
}

TEST_F(FacadeImport, UnreadableFilesAreMovedAsideNotDeletedAndNotOfferedAgain)
{
    StartToTitlePark();
    WriteFile(Docs() / "junk.sv_", "not a park");
    WriteFile(Docs() / "mine.dat", "the player's own object");
    const ImportStatus* status = g_pGameManager->ScanImportFiles();
    ASSERT_EQ(status->status, kImportUnreadable);
    EXPECT_STREQ(status->incomingName, "junk.sv_");
    status = g_pGameManager->RejectImportFile();
    ASSERT_EQ(status->status, kImportUnreadable);
    EXPECT_STREQ(status->incomingName, "mine.dat");
    status = g_pGameManager->RejectImportFile();
    EXPECT_EQ(status->status, kImportNothingWaiting);
    EXPECT_FALSE(fs::exists(Docs() / "junk.sv_"));
    EXPECT_EQ(ReadAll(Rejected() / "junk.sv_"), "not a park");
    EXPECT_EQ(ReadAll(Rejected() / "mine.dat"), "the player's own object");
    EXPECT_EQ(g_pGameManager->CountWaitingImports(), 0);
    // A second file of a name already set aside keeps both.
    WriteFile(Docs() / "junk.sv_", "another");
    g_pGameManager->ScanImportFiles();
    g_pGameManager->RejectImportFile();
    EXPECT_EQ(ReadAll(Rejected() / "junk.sv_"), "not a park");
    EXPECT_EQ(ReadAll(Rejected() / "junk (2).sv_"), "another");
}

TEST_F(FacadeImport, ADeclinedReadableFileIsSetAsideToo)
{
    StartToTitlePark();
    HandOver("Meadow.sc_");
    const ImportStatus* status = g_pGameManager->ScanImportFiles();
    ASSERT_EQ(status->status, kImportWaiting);
    g_pGameManager->RejectImportFile();
    EXPECT_TRUE(fs::exists(Rejected() / "Meadow.sc_"));
    EXPECT_FALSE(fs::exists(Docs() / "Meadow.sc6"));
    EXPECT_EQ(g_pGameManager->CountWaitingImports(), 0);
}
