// The native methods of the shell's class Engine, with which it runs the game. README.md in this folder lists them.

#include <algorithm>
#include <random>
#include <stdexcept>

#include "app/game_application.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/url_opener.h"
#include "platform/art/art_assets.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/jni/java_values.h"
#include "platform/render/compositor.h"
#include "platform/render/frame_recorder.h"
#include "platform/shell/system_opener.h"
#include "platform/storage/disk_files.h"
#include "platform/storage/save_folder.h"

// Each of these methods returns void, so a failure reaches Java only as an exception.
#define ENGINE_METHOD(name) extern "C" JNIEXPORT void JNICALL Java_com_hembrostile_tessaloq_jni_Engine_##name

namespace quillan::jni {
namespace {

/// Gives the engine its services, and launches the game.
class EmbeddedGame {
public:
    // application is built before this body runs, when nothing here has been attached yet. So
    // launch comes last, once the store, files, art, audio and opener are in place.
    EmbeddedGame(const std::string& saveFolder, const std::string& assetsFolder)
        : files_({assetsFolder, saveFolder, embeddedTranslations()}) {
        store().open(openSaveFolder(saveFolder));
        seedRandom(std::random_device()());
        setFiles(&files_);
        setAssets(&art_);
        setAudio(&audio_.emplace(art_));
        setUrlOpener(openWithSystem);
        application.launch();
    }

    // audio_ doubles as the running flag: the constructor fills it and stop empties it.
    bool isRunning() const { return audio_.has_value(); }

    // The application goes to the background and the director shuts down while the store and audio
    // are still attached. Audio is detached before it is destroyed, so the engine keeps no pointer
    // to it. Files and art stay attached, because this object lives on.
    void stop() {
        application.enterBackground();
        director().shutDown();
        store().open(nullptr);
        setAudio(nullptr);
        audio_.reset();
    }

    const Image& draw() {
        compositor_.paint(recorder_.record(kScreen));
        return compositor_.image();
    }

    GameApplication application;

private:
    DiskFiles files_;
    ArtAssets art_;
    std::optional<MixerAudio> audio_;
    FrameRecorder recorder_{art_};
    Compositor compositor_;
};

/// Never destroyed, because the shell's other threads may ask for a file at any time.
EmbeddedGame* game = nullptr;

/// No C++ exception may unwind into the virtual machine.
void rethrowingInJava(JNIEnv* env, auto work) {
    try {
        work();
    } catch (const std::exception& error) {
        // ThrowNew only marks the exception as pending, and Java sees it once the native method
        // returns. If the class is not found, FindClass has left an exception of its own pending.
        if (const jclass exception = env->FindClass("java/lang/IllegalStateException"))
            env->ThrowNew(exception, error.what());
    }
}

void whileRunning(JNIEnv* env, auto work) {
    rethrowingInJava(env, [&] {
        // Covers calls before start, and calls after stop, when game is still set but its audio is
        // gone.
        if (!game || !game->isRunning())
            throw std::logic_error("the game is not running");
        work();
    });
}

} // namespace

ENGINE_METHOD(start)(JNIEnv* env, jclass, jstring saveFolder, jstring assetsFolder) {
    rethrowingInJava(env, [&] {
        // stop leaves game set, so a second start is refused even after it.
        if (game)
            throw std::logic_error("the game starts once per process");
        game = new EmbeddedGame(fromJava(env, saveFolder), fromJava(env, assetsFolder));
    });
}

ENGINE_METHOD(stop)(JNIEnv* env, jclass) {
    whileRunning(env, [] { game->stop(); });
}

ENGINE_METHOD(step)(JNIEnv* env, jclass) {
    whileRunning(env, [] { director().step(); });
}

ENGINE_METHOD(draw)(JNIEnv* env, jclass, jintArray pixels) {
    whileRunning(env, [&] {
        const Image& image = game->draw();
        const jsize count = image.width() * image.height();
        // Null is ruled out first, as GetArrayLength needs a real array. A longer array is
        // accepted and its tail left alone: a frame of 4 by 3 writes 12 elements.
        if (!pixels || env->GetArrayLength(pixels) < count)
            throw std::logic_error("the array has no room for a frame");
        // Blending rounds the alpha down here and there, and Java would honour that.
        std::vector<jint> opaque(count);
        // Reads the image as one run of pixels, so its rows must lie end to end. Only the top byte
        // changes: 0xfe102030 becomes 0xff102030.
        std::transform(image.row(0), image.row(0) + count, opaque.begin(),
                       [](Pixel pixel) { return static_cast<jint>(pixel | 0xff000000); });
        env->SetIntArrayRegion(pixels, 0, count, opaque.data());
    });
}

// The point goes on unscaled, so Java must already have turned it into the director's coordinates.
ENGINE_METHOD(touchBegan)(JNIEnv* env, jclass, jfloat x, jfloat y) {
    whileRunning(env, [=] { director().touchBegan({x, y}); });
}

ENGINE_METHOD(touchMoved)(JNIEnv* env, jclass, jfloat x, jfloat y) {
    whileRunning(env, [=] { director().touchMoved({x, y}); });
}

ENGINE_METHOD(touchEnded)(JNIEnv* env, jclass, jfloat x, jfloat y) {
    whileRunning(env, [=] { director().touchEnded({x, y}); });
}

ENGINE_METHOD(backKey)(JNIEnv* env, jclass) {
    whileRunning(env, [] { director().backKey(); });
}

ENGINE_METHOD(enterBackground)(JNIEnv* env, jclass) {
    whileRunning(env, [] { game->application.enterBackground(); });
}

ENGINE_METHOD(enterForeground)(JNIEnv* env, jclass) {
    whileRunning(env, [] { game->application.enterForeground(); });
}

} // namespace quillan::jni
