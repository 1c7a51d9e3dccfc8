#pragma once
// A singleton base: Singleton<T, Tag_Singleton_Auto>::instance() builds T on the first call
// (thread-safe) and keeps it until the process ends.

struct Tag_Singleton_Auto {};

template <class T, class Tag = Tag_Singleton_Auto>
class Singleton {
public:
    static T* instance() {
        static T object;
        return &object;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};
