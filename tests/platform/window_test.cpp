/*
 * Opens the game's real window on a private virtual X display and checks input, drawing and the
 * box that explains a failed start. The window tests run once per renderer: the fixture starts the
 * display, points SDL at it through the environment, and then builds the platform with a showcase
 * scene. Input comes from outside through xdotool, so the tests must keep running frames until its
 * effect is seen. The tests of the failure box start a process of their own, since ending that
 * process is part of what they check.
 */
#include <csignal>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/director.h"
#include "engine/format.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/render/compositor.h"
#include "platform/storage/save_folder.h"
#include "support/child_process.h"
#include "support/program.h"
#include "support/showcase.h"
#include "support/temporary_folder.h"

namespace {
// Set before a window is opened and read by the leak checker's hook below. Each process has its
// own copy, so a child that opens a window must set it for itself.
bool openedAWindow = false;
}

/// The system's graphics drivers never free what they allocate.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off() {
    // LeakSanitizer calls this hook before it checks, and a nonzero answer skips the check for the
    // whole process. A run that opens no window is still checked.
    return openedAWindow;
}

namespace quillan {
namespace {

/// An X server of the test's own, which becomes the process's display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int channel[2];
        if (pipe(channel) != 0 || (server_ = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (server_ == 0) {
            // Asks the kernel to end the server when the test process dies, so a crash that skips
            // the destructor leaves no server behind.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // With -displayfd the server picks a free display number and writes it to the pipe
            // once it is ready, so parallel runs do not collide. -noreset keeps it from resetting
            // when its last client disconnects.
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(channel[1]).c_str(), "-screen", "0", "1920x1080x24",
                   "-noreset", nullptr);
            // Reached only if execlp fails. _exit leaves without the parent's exit handlers and
            // closes the pipe, which the parent sees as the end of input.
            _exit(1);
        }
        // The parent must give up its own writing end, or the read below would wait forever when
        // the server dies without answering.
        close(channel[1]);
        std::string display = ":";
        // Reads up to the newline or the end of input: "7" and a newline give ":7". A bare ":"
        // means that no number came.
        for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        close(channel[0]);
        if (display == ":")
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        // Waiting collects the ended child, which would otherwise stay as a zombie until the tests
        // end.
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_ = 0;
};

/// The parameter is SDL's name of a renderer.
class WindowTest : public testing::TestWithParam<std::string> {
protected:
    WindowTest() {
        openedAWindow = true;
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", GetParam().c_str(), 1);
        // Emplaced here and not in an initializer list, because SDL reads the variables set above
        // when the platform starts.
        desktop.emplace(DesktopOptions{.saveDir = saves.path(), .mute = true},
                        std::vector<ArtSource>{{"showcase.art", kShowcaseArt}});
        auto scene = std::make_unique<Scene>();
        showcase = scene->add<Showcase>({});
        director().replaceScene(std::move(scene));
        desktop->runFrame();
    }

    // The ASSERT needs a function that returns nothing, and it ends this helper only. A test
    // notices a failed command by the effect that never comes.
    static void xdotool(const std::string& commands) {
        const ProgramResult result = runProgram("xdotool search --sync --name '^Quillan$' " + commands);
        ASSERT_EQ(result.status, 0) << result.errors;
    }

    // Gives up after 600 frames. The condition is asked once more at the end, so it must bear
    // repeated calls.
    bool runUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame)
            desktop->runFrame();
        return condition();
    }

    // Declared first so that it is built before the platform and destroyed after it; the window
    // must not outlive its X server.
    VirtualDisplay display;
    TemporaryFolder saves;
    std::optional<DesktopPlatform> desktop;
    Showcase* showcase;
};

TEST_P(WindowTest, ClicksAndEscapeReachTheirListenersAfterAResize) {
    constexpr Size kStretched{700, 900};
    // format() turns %%1 into %1, xdotool's name for the first window found. The focus is needed
    // for the key press later on.
    xdotool(
        format("windowmove %%1 0 0 windowsize --sync %%1 %g %g windowfocus %%1", kStretched.width, kStretched.height));
    // The new size reaches the game through events, so frames run until the window's bottom right
    // pixel, (700, 900), maps to the right end of the design's bottom edge.
    ASSERT_TRUE(runUntil([&] { return desktop->window().toDesignSpace(700, 900) == Vec2{kScreen.width, 0}; }));

    // Scales the button from design units to window pixels. The vertical axis is flipped, since
    // the design counts up from the bottom and the window down from the top.
    const Vec2 button{Showcase::kButtonAt.x / kScreen.width * kStretched.width,
                      (1 - Showcase::kButtonAt.y / kScreen.height) * kStretched.height};
    // The click at (20, 20) misses the button and click 3 is the right mouse button, so one tap
    // may count. Window 0 sends Escape to whichever window has the focus. It goes last, so its
    // arrival shows that the clicks have been delivered.
    xdotool(format("mousemove 20 20 click 1 mousemove %.0f %.0f click 3 click 1 key --window 0 Escape", button.x,
                   button.y));
    ASSERT_TRUE(runUntil([&] { return showcase->backKeys == 1; }));
    EXPECT_EQ(showcase->taps, 1);
}

TEST_P(WindowTest, ShowsWhatAScreenshotShows) {
    EXPECT_EQ(desktop->window().usesGraphicsCard(), GetParam() != "software");
    for (int frame = 0; frame < kFramesPerSecond; ++frame)
        director().step();
    desktop->window().draw(nullptr);
    const Image shown = desktop->window().capture();

    FrameRecorder recorder(static_cast<ArtAssets&>(assets()));
    Compositor compositor;
    compositor.paint(recorder.record(kScreen));
    const Image& shot = compositor.image();
    // The comparison below uses one index for both images, so their sizes must agree first.
    ASSERT_EQ(Size(shown.width(), shown.height()), kScreen);

    int differing = 0;
    // row(0)[pixel] runs on past the first row through the whole image. Each of three colour
    // channels counts when it is more than 24 of 255 apart, so one pixel can add up to 3.
    for (int pixel = 0; pixel < shot.width() * shot.height(); ++pixel)
        for (const int shift : {0, 8, 16})
            differing += std::abs(static_cast<int>(shown.row(0)[pixel] >> shift & 255) -
                                  static_cast<int>(shot.row(0)[pixel] >> shift & 255)) > 24;
    // The two painters round differently along the edges of clips.
    EXPECT_LT(differing, 1500);
}

TEST(DesktopWindow, SaysInABoxOfTheSystemsWhyTheGameCannotStartAndEndsWhenToldTo) {
    const VirtualDisplay display;
    const TemporaryFolder busy;
    const TemporaryFolder scratch;
    const auto otherCopy = openSaveFolder(busy.path());
    const std::string errors = scratch / "errors";
    const std::string told = "quillan: another copy of the game is using the save folder " + busy.path() + "\n";
    // The box answers to Return; its title, in UTF-8, is beyond xdotool's search. The output is what the game has
    // said when the box is up and when it has ended; a box that outlives its closing is closed with Return.
    for (const char* closing : {"xdotool key --window \"$box\" Return", "kill -TERM $!"}) {
        // The shell starts the game in the background and waits up to 300 × 0.1 = 30 seconds for
        // the box, closes it, then allows 5 seconds for it to go. Leak checking is off because the
        // hook above does not reach another program.
        const ProgramResult result = runProgram(
            "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 quillan --mute --save-dir " + busy.path() + " 2>" +
            errors +
            " & for try in $(seq 300); do "
            "box=$(xwininfo -root -tree | sed -n 's/^ *\\(0x[0-9a-f]*\\) \"Quillan cannot start\".*/\\1/p'); "
            "[ -n \"$box\" ] && break; sleep 0.1; done; [ -n \"$box\" ] && cat " +
            errors + " && " + closing +
            "; for try in $(seq 50); do xwininfo -id \"$box\" >/dev/null 2>&1 || break; sleep 0.1; done; "
            "xwininfo -id \"$box\" >/dev/null 2>&1 && echo the box stays && xdotool key --window \"$box\" Return; "
            "wait $!; status=$?; echo ended; cat " +
            errors + "; exit $status");
        // The message appears once when the box is up and again in the same file after the end, so
        // the game added nothing on closing. A box that stayed would add a line of its own.
        EXPECT_EQ(result.output, told + "ended\n" + told) << closing;
        EXPECT_EQ(result.status, 1) << closing;
    }
}

TEST(DesktopWindow, ShowsNoBoxOnceTheGameHasBeenAskedToEnd) {
    constexpr unsigned kLongestStart = 60;
    const VirtualDisplay display;
    // Asked as the game starts, before it knows that it cannot.
    ChildProcess starting(
        [] {
            openedAWindow = true;
            setenv("SDL_VIDEODRIVER", "x11", 1);
            ArtAssets art(std::vector<ArtSource>{{"showcase.art", kShowcaseArt}});
            Window window(art, /*fullscreen=*/false);
            // SIGTERM ends a process by default, so success also shows that the window turned it
            // into a request. A box shown after that would wait for an answer that nobody here
            // gives.
            raise(SIGTERM);
            window.showFailure("the save folder cannot be written");
        },
        kLongestStart);
    EXPECT_TRUE(starting.succeeds());
}

// The renderer's name becomes part of the test's name, so a new value may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, WindowTest, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace quillan
