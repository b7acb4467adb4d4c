/*
 * Runs quillan-drive as a separate program, feeds it scripts and checks its exit status, output
 * and errors. Each run is a new process, so settings carry over from one to the next just where
 * both are given the same save folder, as in the first test. The later tests cover failing lines,
 * repeatable runs and the reports on a level in play.
 */
#include <gmock/gmock.h>

#include "support/program.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Driver, KeepsTypedSettingsBetweenRunsAndFollowsTheGivenCalendar) {
    const TemporaryFolder saves;
    const std::string drive = "quillan-drive --now 2031-05-17T08:00:00 --save-dir " + saves.path();
    ASSERT_EQ(runProgram(drive, "set a true\nset b -3\nwait 0.1\n\n# a comment\nset c 2.0\nset \"d d\" \"1 x\"").status,
              0);

    // The point in c=2.0 shows that the number was kept as a float. The key e is not stored, so it
    // prints as empty and still equals 0. Nothing in this script launches the game, so CurrentDay
    // has to come from the first run, whose wait launched it on the 17th.
    const ProgramResult result =
        runProgram(drive, "get a\nget b\nget c\nget \"d d\"\nget e\nexpect e 0\nexpect CurrentDay 17\n");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output, "a=true\nb=-3\nc=2.0\nd d=1 x\ne=\n");
}

TEST(Driver, StopsAtTheFirstBadLineAndNamesIt) {
    // The three failing expectations differ in cause: 2 is another value than the stored 1, 1.0 is
    // another type, and none is not stored and so reads as 0. The shot fails because /dev/null is
    // not a folder.
    for (const std::string line :
         {"dance", "wait", "wait soon", "wait -1", "tap Nothing.png", "get \"open", "bot", "prepare 28 1",
          "prepare 1 1 rich", "expect n 2", "expect n 1.0", "expect none 1", "shot /dev/null/shot.png"}) {
        // The bad line comes second, and `get n` would print n=1 if the script went on after it.
        // Empty output proves that it stopped.
        const ProgramResult result = runProgram("quillan-drive", "set n 1\n" + line + "\nget n\n");
        EXPECT_EQ(result.status, 1) << line;
        EXPECT_THAT(result.errors, HasSubstr("line 2: ")) << line;
        EXPECT_EQ(result.output, "") << line;
    }
}

TEST(Driver, ReportsTheScreenAndRepeatsItselfForASeed) {
    const std::string script = "wait 3\nstate\nnodes\nmonkey 20\nstate\nnodes\n";
    const ProgramResult first = runProgram("quillan-drive --seed 7", script);
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_THAT(first.output, StartsWith(R"({"screen": "MainScreenNew", "popups": [)"));
    EXPECT_THAT(first.output,
                HasSubstr(R"({"picture": "MainScreenBG.jpg", "box": [0, 0, 1136, 640], "opacity": 255})"));
    // Both runs must agree in full, including the reports made after 20 seconds of random input.
    EXPECT_EQ(runProgram("quillan-drive --seed 7", script).output, first.output);
}

TEST(Driver, TellsAProtestFromATapThatDoesNothing) {
    // A customer tapped with nothing in hand makes the chef protest; the grill's patty goes into her hand calmly.
    for (const auto& [tap, protests] : {std::pair{"tap 150 448", 1}, {"tap 785 200", 0}}) {
        const ProgramResult result = runProgram("quillan-drive", "prepare 1 1 taught\nenter\nwait 12\nstate\n" +
                                                                     std::string(tap) + "\nwait 3\nstate\n");
        ASSERT_EQ(result.status, 0) << result.errors;
        // Cuts out the second state report. Each report is one line, so the last line break
        // followed by a brace begins it, and adding 1 skips the break.
        const std::string last = result.output.substr(result.output.rfind("\n{") + 1);
        EXPECT_THAT(last, HasSubstr("\"protests\": " + std::to_string(protests))) << tap;
        EXPECT_EQ(last.find("\"wrong tap.mp3\"") != std::string::npos, protests > 0) << tap;
        EXPECT_EQ(last.find("\"ui stick in.mp3\""), std::string::npos) << "reported before";
    }
}

TEST(Driver, PlaysAPreparedLevel) {
    // Prepare, enter and wait give no answer, so the output begins with the state report. Without
    // a limit, bot plays until it can answer with a result line.
    const ProgramResult result = runProgram("quillan-drive", "prepare 1 1 taught\nenter\nwait 12\nstate\nbot\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output, StartsWith(R"({"screen": "Truck1_USA", "popups": [], "sounds": [)"));
    EXPECT_THAT(result.output, HasSubstr(R"("hand": [], "protests": 0, "coins": 0)"));
    EXPECT_THAT(result.output, HasSubstr(R"({"identity": 13, "open": true, "busy": false, "ready": true)"));
    EXPECT_THAT(result.output, HasSubstr("\nresult won=1 stars=3 coins="));
}

} // namespace
} // namespace quillan
