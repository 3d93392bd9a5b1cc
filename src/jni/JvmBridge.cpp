/*
 * Calls static Java methods by name through JNI. CallStatic finds the class and the method, packs
 * the argument into a jvalue and hands over to Invoke, which picks the JNI function by the return
 * type in the signature. A failed step clears the pending exception and gives an empty result.
 */
#include "jni/JvmBridge.h"

#include <memory>
#include <string>
#include <type_traits>

#include "host/Unicode.h"

namespace {

// The frame loop never returns to Java, so nothing else would ever release a local reference.
struct ReleaseLocal {
    JNIEnv* env;
    // std::unique_ptr skips its deleter for null, so a failed lookup releases nothing.
    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

template <typename Reference>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, ReleaseLocal>;

// Tells whether an exception was pending. It has to be cleared before the next ordinary JNI call,
// as most of them are forbidden while one is pending.
bool ClearException(JNIEnv& env) {
    if (env.ExceptionCheck() == JNI_FALSE) return false;
    env.ExceptionClear();
    return true;
}

// Through UTF-16, since Java's own idea of UTF-8 has no four-byte characters and aborts on malformed text.
jstring NewString(JNIEnv& env, std::string_view text) {
    const std::u16string units = EncodeUtf16(DecodeUtf8(text));
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

engine::Bytes ReadBytes(JNIEnv& env, jbyteArray array) {
    const jsize length = env.GetArrayLength(array);
    jbyte* elements = env.GetByteArrayElements(array, nullptr);
    // Null means that the elements could not be had; CallStatic clears the exception this leaves.
    if (elements == nullptr) return {};
    engine::Bytes bytes(elements, elements + length);
    // The bytes were only read, so JNI_ABORT frees the buffer without copying it back.
    env.ReleaseByteArrayElements(array, elements, JNI_ABORT);
    return bytes;
}

// The A variants read as many values as the method has parameters, so one jvalue serves for one or
// none. A signature with an unlisted return type is called as void.
engine::JavaResult Invoke(JNIEnv& env, jclass owner, jmethodID method, std::string_view signature,
                          jvalue argument) {
    if (signature.ends_with(")I")) return {.number = env.CallStaticIntMethodA(owner, method, &argument)};
    if (signature.ends_with(")C")) return {.number = env.CallStaticCharMethodA(owner, method, &argument)};
    if (signature.ends_with(")Z")) {
        return {.number = env.CallStaticBooleanMethodA(owner, method, &argument) != JNI_FALSE};
    }
    if (signature.ends_with(")[B")) {
        const Local<jbyteArray> array(
            static_cast<jbyteArray>(env.CallStaticObjectMethodA(owner, method, &argument)), {&env});
        // The exception is checked first, so it is cleared even when the array is null.
        if (ClearException(env) || !array) return {};
        return {.bytes = ReadBytes(env, array.get())};
    }
    env.CallStaticVoidMethodA(owner, method, &argument);
    return {};
}

}  // namespace

engine::JavaResult JvmBridge::CallStatic(std::string_view className, std::string_view method,
                                         std::string_view signature, const engine::JavaArgument& argument) {
    JNIEnv* env = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};

    const Local<jclass> owner(env->FindClass(std::string(className).c_str()), {env});
    if (ClearException(*env)) return {};
    jmethodID id =
        env->GetStaticMethodID(owner.get(), std::string(method).c_str(), std::string(signature).c_str());
    if (ClearException(*env)) return {};

    jvalue value{};
    // Declared outside the branches because value.l only borrows the reference: the string must
    // outlive Invoke.
    Local<jstring> text(nullptr, {env});
    if (const auto* number = std::get_if<std::int32_t>(&argument)) {
        value.i = *number;
    } else if (const auto* character = std::get_if<char16_t>(&argument)) {
        value.c = *character;
    } else if (const auto* utf8 = std::get_if<std::string_view>(&argument)) {
        text.reset(NewString(*env, *utf8));
        if (ClearException(*env)) return {};
        value.l = text.get();
    }

    engine::JavaResult result = Invoke(*env, owner.get(), id, signature, value);
    // What a method returned after throwing has no meaning, so the result is dropped.
    if (ClearException(*env)) return {};
    return result;
}
