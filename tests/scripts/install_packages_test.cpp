#include <filesystem>
#include <gmock/gmock.h>

#include "support/program.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The installer as a user who is not root, with its commands replaced: every package but those in MISSING is
/// installed, sudo is refused when REFUSE is set, and apt-get says a thousand lines and exits with APT_STATUS.
class InstallPackages : public testing::Test {
protected:
    InstallPackages() {
        stub("id", "echo 1000");
        stub("dpkg-query", R"(case " $MISSING " in *" $3 "*) exit 1 ;; esac; printf 'install ok installed')");
        stub("sudo", R"(echo "sudo $*" >>"$CALLS"; if [ "$1" = -v ]; then [ -z "$REFUSE" ]; else exec "$@"; fi)");
        stub("apt-get", R"(echo "apt-get $1" >>"$CALLS"; for i in $(seq 1000); do echo "Unpacking $i"; done;)"
                        R"(exit ${APT_STATUS:-0})");
    }

    ProgramResult install(const std::string& settings) const {
        return runProgram("PATH=" + stubs_.path() + ":$PATH XDG_CACHE_HOME=" + cache_.path() +
                          " CALLS=" + (cache_ / "calls") + ' ' + settings + ' ' + QUILLAN_SCRIPTS_FOLDER +
                          "/install-packages game");
    }

    std::string calls() const { return cache_.read("calls"); }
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
    EXPECT_EQ(calls(), "sudo -v\n");
}

} // namespace
} // namespace quillan
