/*
 * Carries strings and arrays between Java and C++ in both directions. Text goes through `recode`,
 * which drives the standard library's codec between UTF-16 and UTF-8, and the string array
 * overloads convert one element at a time through the single string ones. Integer arrays are
 * copied as blocks. No state is kept between calls.
 */
#include "platform/jni/java_values.h"

#include <locale>

namespace quillan::jni {
namespace {

// A UTF-16 unit needs at most three bytes in UTF-8: U+20AC is one unit and three bytes, while a
// surrogate pair is two units and only four bytes.
constexpr int kMostBytesPerUnit = 3;

using Codec = std::codecvt<char16_t, char8_t, std::mbstate_t>;

const Codec& codec() {
    return std::use_facet<Codec>(std::locale::classic());
}

/// Runs one direction of the codec over all of `text`. Each unit that it rejects becomes `replacement`.
template <class To, class From>
std::basic_string<To> recode(std::basic_string_view<From> text, std::basic_string_view<To> replacement, auto convert) {
    // Room for the worst case, so the codec does not stop for want of space. Replacements fit too:
    // U+FFFD takes three bytes for one rejected unit.
    std::basic_string<To> result(text.size() * kMostBytesPerUnit, To{});
    const From* from = text.data();
    const From* const last = from + text.size();
    To* to = result.data();
    while (from != last) {
        // The codec stops at a unit that it cannot convert, and each restart needs a clean state.
        // A character cut short at the end also leaves `from` before `last`, so it is replaced
        // too.
        std::mbstate_t state{};
        (codec().*convert)(state, from, last, from, to, result.data() + result.size(), to);
        if (from != last) {
            ++from;
            to += replacement.copy(to, replacement.size());
        }
    }
    result.resize(to - result.data());
    return result;
}

} // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    const std::u16string wide(units.begin(), units.end());
    const std::u8string bytes = recode<char8_t, char16_t>(wide, u8"\uFFFD", &Codec::out);
    return {bytes.begin(), bytes.end()};
}

std::optional<std::vector<std::string>> fromJava(JNIEnv* env, jobjectArray texts) {
    if (!texts)
        return std::nullopt;
    std::vector<std::string> result(env->GetArrayLength(texts));
    for (jsize index = 0; index < std::ssize(result); ++index) {
        const auto element = static_cast<jstring>(env->GetObjectArrayElement(texts, index));
        // A null element becomes an empty string.
        result[index] = fromJava(env, element);
        // Otherwise a long array would hold one local reference per element until the native
        // method returns.
        env->DeleteLocalRef(element);
    }
    return result;
}

std::optional<std::vector<int>> fromJava(JNIEnv* env, jintArray numbers) {
    if (!numbers)
        return std::nullopt;
    std::vector<int> result(env->GetArrayLength(numbers));
    env->GetIntArrayRegion(numbers, 0, static_cast<jsize>(result.size()), result.data());
    return result;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u8string bytes(text.begin(), text.end());
    const std::u16string wide = recode<char16_t, char8_t>(bytes, u"\uFFFD", &Codec::in);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    const jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass)
        return nullptr;
    const jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    for (jsize index = 0; array && index < std::ssize(texts); ++index) {
        const jstring element = toJava(env, texts[index]);
        if (!element)
            return nullptr;
        env->SetObjectArrayElement(array, index, element);
        env->DeleteLocalRef(element);
    }
    return array;
}

jintArray toJava(JNIEnv* env, const std::vector<int>& numbers) {
    const jintArray array = env->NewIntArray(static_cast<jsize>(numbers.size()));
    if (array)
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
    return array;
}

} // namespace quillan::jni
