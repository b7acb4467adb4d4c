#include <filesystem>
#include <gmock/gmock.h>
#include <string>

#include "support/program.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The installer as a user who is not root, with its commands replaced: every package but those in MISSING is
/// installed; sudo needs no password when NO_PASSWORD is set, cannot ask for one without a terminal, and is refused
/// when REFUSE is set; and apt-get says a thousand lines and exits with APT_STATUS.
class InstallPackages : public testing::Test {
protected:
    InstallPackages() {
        stub("id", "echo 1000");
        stub("dpkg-query", R"(case " $MISSING " in *" $3 "*) exit 1 ;; esac; printf 'install ok installed')");
        stub("sudo", R"(echo "sudo $*" >>"$CALLS"; case $1 in -n) [ -n "$NO_PASSWORD" ] ;;)"
                     R"(-v) { : </dev/tty; } 2>/dev/null && [ -z "$REFUSE" ] ;; *) exec "$@" ;; esac)");
        stub("apt-get", R"(echo "apt-get $1" >>"$CALLS"; for i in $(seq 1000); do echo "Unpacking $i"; done;)"
                        R"(exit ${APT_STATUS:-0})");
    }

    /// From a terminal, as a player would start it, or without one, as a desktop launcher or a cron job would.
    ProgramResult install(const std::string& settings, bool fromTerminal = true) const {
        const std::string environment = "PATH=" + stubs_.path() + ":$PATH XDG_CACHE_HOME=" + cache_.path() +
                                        " CALLS=" + (cache_ / "calls") + ' ' + settings;
        const std::string installer = std::string(QUILLAN_SCRIPTS_FOLDER) + "/install-packages game";
        // script(1) runs it with a terminal of its own, its streams kept apart; setsid(1) runs it with none.
        if (fromTerminal)
            return runProgram(environment + " script -qec '" + installer + " >&4 2>&3' /dev/null 3>&2 4>&1");
        return runProgram(environment + " setsid -w " + installer);
    }

    std::string calls() const { return cache_.read("calls"); }
    void forgetCalls() const { std::filesystem::remove(cache_ / "calls"); }
    std::string logPath() const { return cache_ / "quillan/install-packages.log"; }
    std::string log() const { return cache_.read("quillan/install-packages.log"); }

private:
    void stub(const std::string& name, const std::string& body) const {
        stubs_.write(name, "#!/bin/bash\n" + body + '\n');
        std::filesystem::permissions(stubs_ / name, std::filesystem::perms::owner_all);
    }

    TemporaryFolder stubs_;
    TemporaryFolder cache_;
};

TEST_F(InstallPackages, KeepsWhatAptSaysInALogAndShowsOnlyItsProgress) {
    const ProgramResult result = install("MISSING='cmake libcli11-dev'");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output, AllOf(HasSubstr("cmake libcli11-dev"), HasSubstr("Installing 2 packages"),
                                     HasSubstr(logPath()), HasSubstr("Done")));
    EXPECT_THAT(result.output + result.errors, Not(HasSubstr("Unpacking")));
    EXPECT_THAT(log(), HasSubstr("Unpacking 1000"));
    EXPECT_THAT(calls(), HasSubstr("apt-get install"));
}

TEST_F(InstallPackages, ShowsTheEndOfTheLogWhenAptFails) {
    const ProgramResult result = install("MISSING=cmake APT_STATUS=100");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, AllOf(HasSubstr(logPath()), HasSubstr("Unpacking 981\n"), HasSubstr("Unpacking 1000\n"),
                                     Not(HasSubstr("Unpacking 980\n"))));
}

TEST_F(InstallPackages, SaysSoWhenSudoIsRefusedAndAsksNoMore) {
    const ProgramResult result = install("MISSING=cmake REFUSE=1");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, AllOf(HasSubstr("sudo refused"), Not(HasSubstr("package lists"))));
    EXPECT_EQ(calls(), "sudo -n true\nsudo -v\n");
}

TEST_F(InstallPackages, AsksForThePasswordOnlyWhereSudoNeedsItAndCanAsk) {
    const struct {
        const char* settings;
        bool fromTerminal;
        int status;
        testing::Matcher<std::string> says;
        const char* firstCalls;
    } rows[] = {
        {"NO_PASSWORD=1", false, 0, HasSubstr("Done"), "sudo -n true\nsudo apt-get update\n"},
        {"", false, 1,
         AllOf(HasSubstr("sudo needs a terminal to ask for the password"),
               HasSubstr("run this from a terminal, or as root: apt-get install cmake")),
         "sudo -n true\n"},
        {"", true, 0, HasSubstr("Done"), "sudo -n true\nsudo -v\nsudo apt-get update\n"},
    };
    for (const auto& row : rows) {
        forgetCalls();
        const ProgramResult result = install(std::string("MISSING=cmake ") + row.settings, row.fromTerminal);
        const std::string said = result.output + result.errors;
        EXPECT_EQ(result.status, row.status) << said;
        EXPECT_THAT(said, AllOf(row.says, Not(HasSubstr("refused"))));
        EXPECT_THAT(calls(), StartsWith(row.firstCalls)) << row.settings;
    }
}

} // namespace
} // namespace quillan
