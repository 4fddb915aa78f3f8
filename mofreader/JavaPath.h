#pragma once

#include <jni.h>

#include <optional>
#include <string>

// A Java string as a file path: the bytes that the string's own getBytes() gives
// (the VM's default character set), used unchanged. No path results when the string
// is null, holds a zero character (the path would silently stop there), or getBytes
// cannot be called; a Java exception raised on the way stays pending for the Java
// caller. Throws std::bad_alloc when the path's memory cannot be had.
std::optional<std::string> pathFromJavaString(JNIEnv *env, jstring text);
