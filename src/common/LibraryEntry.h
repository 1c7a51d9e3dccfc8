#pragma once
// The entry points the Java side calls first.

#include <jni.h>

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
// The renderer start-up call, made each time the GL surface has been created.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(
    JNIEnv* env, jobject thiz, jint w, jint h, jstring externalStoragePath);
}
