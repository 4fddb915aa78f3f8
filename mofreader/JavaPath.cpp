/*
 * Gets a Java string's bytes by calling its getBytes() through JNI and copies them into a
 * std::string, giving up at the first step that fails.
 */
#include "mofreader/JavaPath.h"

namespace {

// Releases a local reference as soon as it is done with, so that a conversion never
// holds more than the two references it made room for.
class LocalRef
{
public:
    LocalRef(JNIEnv *env, jobject object) : m_env(env), m_object(object) {}
    ~LocalRef()
    {
        // DeleteLocalRef is among the few JNI calls allowed while an exception is pending, so this
        // may run on the failing paths too.
        if (m_object)
            m_env->DeleteLocalRef(m_object);
    }
    // A copy would delete the same reference twice.
    LocalRef(const LocalRef &) = delete;
    LocalRef &operator=(const LocalRef &) = delete;

    template<typename T>
    T get() const { return static_cast<T>(m_object); }
    explicit operator bool() const { return m_object != nullptr; }

private:
    JNIEnv *m_env;
    jobject m_object;
};

std::optional<std::string> bytesOf(JNIEnv *env, jbyteArray array)
{
    // The region call copies, so there are no array elements to release. An empty array gives an
    // empty path, not nullopt.
    const jsize size = env->GetArrayLength(array);
    std::string bytes(std::size_t(size), '\0');
    env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte *>(bytes.data()));
    if (bytes.find('\0') != std::string::npos)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::string> pathFromJavaString(JNIEnv *env, jstring text)
{
    if (!text || env->EnsureLocalCapacity(2) != JNI_OK)
        return std::nullopt;
    const LocalRef stringClass(env, env->GetObjectClass(text));
    const jmethodID getBytes = env->GetMethodID(stringClass.get<jclass>(), "getBytes", "()[B");
    // A failed lookup leaves an exception pending, and calling the method then is not allowed.
    if (!getBytes)
        return std::nullopt;
    const LocalRef array(env, env->CallObjectMethod(text, getBytes));
    if (env->ExceptionCheck() || !array)
        return std::nullopt;
    return bytesOf(env, array.get<jbyteArray>());
}
