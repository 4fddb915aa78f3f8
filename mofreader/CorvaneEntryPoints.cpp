// The native methods of the modeller's classes MOFReader and TessarineClient. The
// receiver is ignored, so the Java side may declare them static or not. All calls
// share one reading state without a lock: the modeller reads one file at a time
// from one thread.

#include "mofreader/JavaPath.h"
#include "mofreader/MofStreamReader.h"
#include "mofreader/WindowOnTop.h"

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <new>

namespace {

MofStreamReader &theReader()
{
    static MofStreamReader reader;
    return reader;
}

void throwOutOfMemory(JNIEnv *env)
{
    if (const jclass error = env->FindClass("java/lang/OutOfMemoryError"))
        env->ThrowNew(error, "corvane: out of memory");
}

// No C++ exception may cross into the VM: running out of memory becomes the
// OutOfMemoryError of the Java caller, and the call does nothing else.
template<typename Result, typename Call>
Result guarded(JNIEnv *env, Result failed, Call call)
{
    try {
        return call();
    } catch (const std::bad_alloc &) {
        throwOutOfMemory(env);
        return failed;
    }
}

// The modeller looks for this exact text; it has no line end.
void reportStorageFailure()
{
    std::fputs("Failed to open storage", stdout);
    std::fflush(stdout);
}

jbyteArray toJavaBytes(JNIEnv *env, std::string_view bytes)
{
    const jbyteArray array = env->NewByteArray(jsize(bytes.size()));
    if (array)
        env->SetByteArrayRegion(array, 0, jsize(bytes.size()),
                                reinterpret_cast<const jbyte *>(bytes.data()));
    return array;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_MOFReader_open(JNIEnv *env, jobject, jstring path)
{
    return guarded(env, jint(0), [&] {
        const auto filePath = pathFromJavaString(env, path);
        if (!filePath)
            return jint(0);
        switch (theReader().open(*filePath)) {
        case MofStreamReader::OpenResult::Opened:
            return jint(1);
        case MofStreamReader::OpenResult::NotACompoundFile:
            reportStorageFailure();
            return jint(0);
        case MofStreamReader::OpenResult::NoObjectsStream:
            return jint(0);
        }
        return jint(0);
    });
}

JNIEXPORT jint JNICALL Java_MOFReader_readInteger(JNIEnv *, jobject)
{
    return theReader().readInteger();
}

JNIEXPORT jbyteArray JNICALL Java_MOFReader_readString(JNIEnv *env, jobject)
{
    return guarded(env, jbyteArray(nullptr),
                   [&] { return toJavaBytes(env, theReader().readText()); });
}

JNIEXPORT jint JNICALL Java_MOFReader_createIcon(JNIEnv *env, jobject, jstring path)
{
    return guarded(env, jint(1), [&] {
        if (const auto filePath = pathFromJavaString(env, path))
            theReader().extractPicture(*filePath);
        return jint(1);
    });
}

JNIEXPORT jint JNICALL Java_MOFReader_close(JNIEnv *, jobject)
{
    theReader().close();
    return 1;
}

JNIEXPORT jint JNICALL Java_TessarineClient_setGrapherOnTop(JNIEnv *, jobject, jint window)
{
    return keepWindowOnTop(static_cast<std::uint32_t>(window));
}

} // extern "C"
