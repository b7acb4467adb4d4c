// The game's calls into the Java shell. Loading the library makes that shell the game's.

#include <type_traits>

#include "core/shell.h"
#include "engine/format.h"
#include "engine/log.h"
#include "platform/jni/java_values.h"

namespace quillan::jni {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr jint kLocalsPerCall = 16;

jvalue toArgument(JNIEnv* env, const ShellArgument& argument) {
    return std::visit(
        [env]<class Value>(const Value& value) {
            if constexpr (std::is_same_v<Value, int>)
                return jvalue{.i = value};
            else
                return jvalue{.l = toJava(env, value)};
        },
        argument);
}

/// Leaves an exception pending wherever it gives nothing.
std::optional<bool> invoke(JNIEnv* env, const ShellMethod& method, const ShellArguments& arguments) {
    const jclass owner = env->FindClass(method.classPath);
    const jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id)
        return std::nullopt;

    std::vector<jvalue> values;
    for (const ShellArgument& argument : arguments) {
        values.push_back(toArgument(env, argument));
        if (env->ExceptionCheck())
            return std::nullopt;
    }

    bool result = true;
    if (std::string_view(method.signature).ends_with(")Z"))
        result = env->CallStaticBooleanMethodA(owner, id, values.data());
    else
        env->CallStaticVoidMethodA(owner, id, values.data());
    if (!env->ExceptionCheck())
        return result;
    logWarning(format("the shell's method %s threw an exception", method.name));
    return std::nullopt;
}

class JavaShell final : public Shell {
public:
    explicit JavaShell(JavaVM* machine) : machine_(machine) {}

    std::optional<bool> call(const ShellMethod& method, const ShellArguments& arguments) override {
        // The engine's thread is the Java thread that steps the game, so it is attached already.
        JNIEnv* env = nullptr;
        if (machine_->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK)
            return std::nullopt;
        std::optional<bool> result;
        if (env->PushLocalFrame(kLocalsPerCall) == JNI_OK) {
            result = invoke(env, method, arguments);
            env->PopLocalFrame(nullptr);
        }
        env->ExceptionClear();
        return result;
    }

    /// The first restaurant comes with the app. The shell downloads the others.
    bool bundlesPack(int truck) const override { return truck == 1; }

private:
    JavaVM* machine_;
};

} // namespace
} // namespace quillan::jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    static quillan::jni::JavaShell shell(machine);
    quillan::setShell(&shell);
    return quillan::jni::kJniVersion;
}
