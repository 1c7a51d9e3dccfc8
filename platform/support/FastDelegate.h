#pragma once
// Delegates: a small value that calls a member function on an object, or a free function.
// Copyable, comparable (equal when they call the same function on the same object) and
// ordered, so they can be kept in sets. Calling an empty delegate does nothing and returns
// a value-initialised result.
//
//   fastdelegate::FastDelegate2<void, const std::string&, bool> done;
//   done = fastdelegate::MakeDelegate(this, &Downloader::onDone);
//   if (!done.empty()) done(url, true);

#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace fastdelegate {

namespace detail {
class Probe;  // an incomplete class: its member pointers have the largest size
using ProbeMemFn = void (Probe::*)();
}  // namespace detail

template <class Signature>
class FastDelegate;

template <class R, class... A>
class FastDelegate<R(A...)> {
public:
    using result_type = R;

    FastDelegate() = default;
    template <class X, class Y>
    FastDelegate(X* obj, R (Y::*fn)(A...)) {
        bind(obj, fn);
    }
    template <class X, class Y>
    FastDelegate(const X* obj, R (Y::*fn)(A...) const) {
        bind(obj, fn);
    }
    FastDelegate(R (*fn)(A...)) { bind(fn); }

    template <class X, class Y>
    void bind(X* obj, R (Y::*fn)(A...)) {
        setMember<Y>(const_cast<void*>(static_cast<const void*>(static_cast<Y*>(obj))), fn);
    }
    template <class X, class Y>
    void bind(const X* obj, R (Y::*fn)(A...) const) {
        setMember<const Y>(const_cast<void*>(static_cast<const void*>(static_cast<const Y*>(obj))), fn);
    }
    void bind(R (*fn)(A...)) {
        clear();
        if (fn == nullptr) return;
        std::memcpy(m_fn, &fn, sizeof fn);
        m_stub = &freeStub;
    }

    void clear() {
        m_obj = nullptr;
        m_stub = nullptr;
        std::memset(m_fn, 0, sizeof m_fn);
    }
    bool empty() const { return m_stub == nullptr; }
    bool operator!() const { return empty(); }
    explicit operator bool() const { return !empty(); }

    R operator()(A... args) const {
        if (m_stub == nullptr) {
            if constexpr (!std::is_void_v<R>)
                return R();
            else
                return;
        }
        return m_stub(*this, std::forward<A>(args)...);
    }

    friend bool operator==(const FastDelegate& a, const FastDelegate& b) {
        return a.m_stub == b.m_stub && a.m_obj == b.m_obj && std::memcmp(a.m_fn, b.m_fn, sizeof a.m_fn) == 0;
    }
    friend bool operator!=(const FastDelegate& a, const FastDelegate& b) { return !(a == b); }
    // Any strict order that agrees with ==.
    friend bool operator<(const FastDelegate& a, const FastDelegate& b) {
        if (a.m_obj != b.m_obj) return std::less<const void*>()(a.m_obj, b.m_obj);
        if (a.m_stub != b.m_stub) {
            return std::less<const void*>()(reinterpret_cast<const void*>(a.m_stub),
                                            reinterpret_cast<const void*>(b.m_stub));
        }
        return std::memcmp(a.m_fn, b.m_fn, sizeof a.m_fn) < 0;
    }
    friend bool operator>(const FastDelegate& a, const FastDelegate& b) { return b < a; }

private:
    using Stub = R (*)(const FastDelegate&, A...);

    template <class Y, class MemFn>
    void setMember(void* obj, MemFn fn) {
        static_assert(sizeof(MemFn) <= sizeof(detail::ProbeMemFn), "member pointer too large");
        clear();
        if (obj == nullptr || fn == nullptr) return;
        m_obj = obj;
        std::memcpy(m_fn, &fn, sizeof fn);
        m_stub = &memberStub<Y, MemFn>;
    }

    template <class Y, class MemFn>
    static R memberStub(const FastDelegate& d, A... args) {
        MemFn fn;
        std::memcpy(&fn, d.m_fn, sizeof fn);
        return (static_cast<Y*>(d.m_obj)->*fn)(std::forward<A>(args)...);
    }
    static R freeStub(const FastDelegate& d, A... args) {
        R (*fn)(A...);
        std::memcpy(&fn, d.m_fn, sizeof fn);
        return fn(std::forward<A>(args)...);
    }

    void* m_obj = nullptr;
    Stub m_stub = nullptr;
    alignas(detail::ProbeMemFn) unsigned char m_fn[sizeof(detail::ProbeMemFn)] = {};
};

// The numbered forms: return type first, then the parameters.
template <class R = void>
using FastDelegate0 = FastDelegate<R()>;
template <class R, class A1>
using FastDelegate1 = FastDelegate<R(A1)>;
template <class R, class A1, class A2>
using FastDelegate2 = FastDelegate<R(A1, A2)>;
template <class R, class A1, class A2, class A3>
using FastDelegate3 = FastDelegate<R(A1, A2, A3)>;

template <class X, class Y, class R, class... A>
FastDelegate<R(A...)> MakeDelegate(X* obj, R (Y::*fn)(A...)) {
    return FastDelegate<R(A...)>(obj, fn);
}
template <class X, class Y, class R, class... A>
FastDelegate<R(A...)> MakeDelegate(const X* obj, R (Y::*fn)(A...) const) {
    return FastDelegate<R(A...)>(obj, fn);
}
template <class R, class... A>
FastDelegate<R(A...)> MakeDelegate(R (*fn)(A...)) {
    return FastDelegate<R(A...)>(fn);
}

}  // namespace fastdelegate
