/*
 * Checks a four-slot list of recent paths from both ends: what it reports through entries and menu
 * updates, and what lands in the in-memory settings store. Tests either build the list through add
 * or write the slots straight into the store first, so they also cover contents that add would not
 * produce. The menu tests replay the updates on a recording UI and read back its captions and
 * visibility.
 */
#include "main/recent_files.h"

#include <gtest/gtest.h>

#include "support/desktop_fakes.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using Paths = std::vector<std::string>;

class RecentFilesTest : public ::testing::Test {
 protected:
  // Slots count from 1, so paths[0] goes to RecentFile1; slots past the end of paths are not
  // written.
  void fill(const Paths& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i)
      store_.save("Membrix_ns", "Recent Files", "RecentFile" + std::to_string(i + 1),
                  paths[i]);
  }
  std::string stored(int n) {
    return store_.get("Membrix_ns", "Recent Files", "RecentFile" + std::to_string(n));
  }

  test::MemorySettingsStore store_;
  // Must stay declared after store_, since members are initialised in declaration order and this
  // one is built from it.
  RecentFiles recent_{store_};
};

TEST_F(RecentFilesTest, ANewPathComesFirstAndTheFourthFallsOff) {
  recent_.add("/p/a.mbx");
  EXPECT_EQ(stored(1), "/p/a.mbx");
  for (const char* p : {"/p/b.mbx", "/p/c.mbx", "/p/d.mbx", "/p/e.mbx"}) recent_.add(p);
  EXPECT_EQ(recent_.entries(), (Paths{"/p/e.mbx", "/p/d.mbx", "/p/c.mbx", "/p/b.mbx"}));
  EXPECT_EQ(stored(4), "/p/b.mbx");
}

TEST_F(RecentFilesTest, AListedPathMovesUpInsteadOfAppearingTwice) {
  fill({"/a.mbx", "/b.mbx", "/c.mbx", "/d.mbx"});
  recent_.add("/c.mbx");  // entry 3: entries 1 and 2 move down, 4 stays
  EXPECT_EQ(recent_.entries(), (Paths{"/c.mbx", "/a.mbx", "/b.mbx", "/d.mbx"}));
  recent_.add("/d.mbx");
  EXPECT_EQ(recent_.entries(), (Paths{"/d.mbx", "/c.mbx", "/a.mbx", "/b.mbx"}));
  // The difference isolates the next add from the saves made by fill and the earlier adds.
  const int saves = store_.saves;
  recent_.add("/d.mbx");  // entry 1: nothing moves
  EXPECT_EQ(recent_.entries(), (Paths{"/d.mbx", "/c.mbx", "/a.mbx", "/b.mbx"}));
  EXPECT_LE(store_.saves - saves, 1);
}

TEST_F(RecentFilesTest, ComparesPathsExactly) {
  fill({"/p/A.mbx"});
  recent_.add("/p/a.mbx");
  EXPECT_EQ(recent_.entries(), (Paths{"/p/a.mbx", "/p/A.mbx"}));
}

TEST_F(RecentFilesTest, ADuplicateLeftByAnOlderVersionGoes) {
  fill({"/a.mbx", "/x.mbx", "/b.mbx", "/x.mbx"});
  recent_.add("/x.mbx");
  // Slots 2 and 4 both held the added path; one copy leads, /a and /b follow, and slot 4 is left
  // empty.
  EXPECT_EQ(recent_.entries(), (Paths{"/x.mbx", "/a.mbx", "/b.mbx"}));
  EXPECT_EQ(stored(4), "");
}

TEST_F(RecentFilesTest, ListsOnlyTheFourEntriesInTheOrderOfTheStore) {
  store_.save("Membrix_ns", "Recent Files", "Other", "/other.mbx");
  // The empty slot 2 is skipped rather than ending the list.
  fill({"/a.mbx", "", "/c.mbx"});
  store_.save("Membrix_ns", "Elsewhere", "RecentFile4", "/elsewhere.mbx");
  EXPECT_EQ(recent_.entries(), (Paths{"/a.mbx", "/c.mbx"}));
}

TEST_F(RecentFilesTest, TheMenuShowsNothingWhileTheListIsEmpty) {
  EXPECT_TRUE(recent_.menuUpdates().empty());
}

TEST_F(RecentFilesTest, TheMenuShowsTheSeparatorAndOneEntryPerPath) {
  fill({"/a.mbx", "/b.mbx"});
  test::RecordingUi ui;
  ui.apply(recent_.menuUpdates());
  auto visible = [&ui](int n) {
    auto u = ui.last("membrix", "mnurecentfile(" + std::to_string(n) + ")", Prop::Visible);
    // -1 tells an item that got no update from one explicitly hidden with 0.
    return u ? u->number : -1;
  };
  EXPECT_EQ(visible(0), 1);
  EXPECT_EQ(ui.text("membrix", "mnurecentfile(1)"), "1. /a.mbx");
  EXPECT_EQ(visible(1), 1);
  EXPECT_EQ(ui.text("membrix", "mnurecentfile(2)"), "2. /b.mbx");
  EXPECT_EQ(visible(2), 1);
  EXPECT_EQ(visible(3), 0);
  EXPECT_EQ(visible(4), 0);
}

TEST_F(RecentFilesTest, AnAmpersandOfAPathIsNoAccessKey) {
  fill({"/R&D/a.mbx"});
  test::RecordingUi ui;
  ui.apply(recent_.menuUpdates());
  // The ampersand is doubled in the caption alone; entry still returns the path as stored.
  EXPECT_EQ(ui.text("membrix", "mnurecentfile(1)"), "1. /R&&D/a.mbx");
  EXPECT_EQ(recent_.entry(1), "/R&D/a.mbx");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
