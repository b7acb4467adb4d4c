#pragma once

#include <jni.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts cross as UTF-16, because what the native interface calls UTF-8 garbles every character beyond 16 bits.

namespace quillan::jni {

/// A null string is an empty one.
std::string fromJava(JNIEnv* env, jstring text);
/// A null array gives nothing.
std::optional<std::vector<std::string>> fromJava(JNIEnv* env, jobjectArray texts);
std::optional<std::vector<int>> fromJava(JNIEnv* env, jintArray numbers);

// Each gives a local reference, or null with an exception pending.
jstring toJava(JNIEnv* env, std::string_view text);
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts);
jintArray toJava(JNIEnv* env, const std::vector<int>& numbers);

} // namespace quillan::jni
