#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillan {

inline constexpr const char* kAppActivity = "org/tessaloq/cpp/AppActivity";
inline constexpr const char* kAdActivity = "org/tessaloq/lib/VYXActivity";
inline constexpr const char* kNativeInterface = "com/hembrostile/tessaloq/jni/AndroidJNI";

/// A static method of the shell, named as the Java native interface names it.
struct ShellMethod {
    const char* classPath;
    const char* name;
    const char* signature = "()V";
};

using ShellArgument = std::variant<int, std::string, std::vector<std::string>, std::vector<int>>;
using ShellArguments = std::vector<ShellArgument>;

/// The application around the game: ads, sign-in, cloud documents, downloads. It is called on the engine's thread,
/// never makes the game wait, and answers through core/shell_callbacks.h. This base has no methods.
class Shell {
public:
    virtual ~Shell() = default;

    /// Empty when the method is missing or failed. Otherwise its result, which is true for a method without one.
    virtual std::optional<bool> call(const ShellMethod&, const ShellArguments& = {}) { return std::nullopt; }
    /// Whether the restaurant's art comes with the application, so that its pack needs no files.
    virtual bool bundlesPack(int /*truck*/) const { return false; }
};

Shell& shell();
/// Hands in the platform's shell, which the caller keeps alive; null takes it out again.
void setShell(Shell* platformShell);

} // namespace quillan
