#pragma once
// A small finite-state machine. States are objects with an id and virtual hooks; the machine
// owns them, keeps one current, asks it after every update which state it wants next and
// carries out the switch at the start of the following update. A typed data slot carries one
// value from the state that asks for a switch to the state entered next.
//
//   TFSMachine<Id, float, void> m(Id(0));
//   m.addState(new MyState(...));   // adopted: the machine deletes it
//   m.init();                       // initialises the states; smallest id is the default
//   for (;;) m.update(0.f);
//
// No locks: one thread at a time drives a machine.

#include <map>

template <class ID, class TIME, class EXTRA>
class TFSMachine;

// Identifies the type of the value kept in the enter-state slot; equal handlers mean equal
// types.
struct TFSMParamHander {
    using SizeFn = unsigned (*)();
    using CopyFn = void (*)(void* destination, const void* source);
    using DestroyFn = void (*)(void* value);
    using CloneFn = void* (*)(const void* source);
    using CreateFn = void* (*)();

    SizeFn size = nullptr;
    CopyFn copy = nullptr;
    DestroyFn destroy = nullptr;
    CloneFn clone = nullptr;
    CreateFn create = nullptr;

    bool empty() const { return size == nullptr; }
    void clear() { *this = TFSMParamHander(); }
    bool operator==(const TFSMParamHander& o) const {
        return size == o.size && copy == o.copy && destroy == o.destroy && clone == o.clone &&
               create == o.create;
    }
    bool operator!=(const TFSMParamHander& o) const { return !(*this == o); }
};

template <class T>
struct TFSMParamHanderGen {
    static unsigned _size() { return static_cast<unsigned>(sizeof(T)); }
    static void _copy(void* destination, const void* source) {
        *static_cast<T*>(destination) = *static_cast<const T*>(source);
    }
    static void _destroy(void* value) { delete static_cast<T*>(value); }
    static void* _clone(const void* source) { return new T(*static_cast<const T*>(source)); }
    static void* _create() { return new T(); }

    static TFSMParamHander invoke() {
        TFSMParamHander h;
        h.size = &_size;
        h.copy = &_copy;
        h.destroy = &_destroy;
        h.clone = &_clone;
        h.create = &_create;
        return h;
    }
};

// One heap value with the handler that knows its type.
struct TFSMStateEnterParam {
    void* mData = nullptr;
    TFSMParamHander mHander;

    TFSMStateEnterParam() = default;
    ~TFSMStateEnterParam() { clear(); }
    TFSMStateEnterParam(const TFSMStateEnterParam&) = delete;
    TFSMStateEnterParam& operator=(const TFSMStateEnterParam&) = delete;

    bool empty() const { return mData == nullptr || mHander.empty(); }
    void clear() {
        if (mData && !mHander.empty()) mHander.destroy(mData);
        mData = nullptr;
        mHander.clear();
    }
};

template <class ID, class TIME, class EXTRA>
class TFSMState {
public:
    using id_type = ID;
    using time_type = TIME;
    using machine_type = TFSMachine<ID, TIME, EXTRA>;

    explicit TFSMState(const ID& id) : mId(id) {}
    virtual ~TFSMState() = default;
    TFSMState(const TFSMState&) = delete;
    TFSMState& operator=(const TFSMState&) = delete;

    bool init() { return onInit(); }
    void destroy() { onDestroy(); }
    void enter() { onEnter(); }
    void exit() { onExit(); }
    void update(const time_type& dt) { onUpdate(dt); }
    void render() { onRender(); }
    ID checkTrans() const { return checkTrans_impl(); }

    const ID& getId() const { return mId; }
    machine_type* getParent() { return mParent; }
    const machine_type* getParent() const { return mParent; }

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onUpdate(const time_type&) {}
    virtual void onRender() {}
    virtual bool onInit() { return true; }
    virtual void onDestroy() {}
    // The id of the state wanted next; the own id means stay.
    virtual ID checkTrans_impl() const { return mId; }

    ID mId;
    machine_type* mParent = nullptr;

    friend class TFSMachine<ID, TIME, EXTRA>;
};

template <class ID, class TIME, class EXTRA>
class TFSMachine : public TFSMState<ID, TIME, EXTRA> {
public:
    using state_type = TFSMState<ID, TIME, EXTRA>;
    using time_type = TIME;

    explicit TFSMachine(const ID& id) : state_type(id) {}
    ~TFSMachine() override { _destroy(); }

    // Adopts the state; false (and the state stays the caller's) when its id is taken.
    bool addState(state_type* state) {
        if (!state) return false;
        auto [it, added] = mStates.emplace(state->getId(), state);
        if (!added) return false;
        state->mParent = this;
        return true;
    }

    bool setDefaultStateId(const ID& id) {
        state_type* s = find(id);
        if (!s) return false;
        mDefaultState = s;
        return true;
    }

    // The named state becomes the pending one (replacing an earlier pending one); false, with
    // nothing changed, when no state has that id.
    bool transTo(const ID& id) {
        state_type* s = find(id);
        if (!s) return false;
        mNextState = s;
        return true;
    }

    void update(const time_type& dt) {
        if (mStates.empty()) return;
        if (mNextState) {
            if (mCurState) mCurState->exit();
            mPrevState = mCurState;
            mCurState = mNextState;
            mNextState = nullptr;
            mCurState->enter();
            mEnterParam.clear();
        } else if (!mCurState) {
            // Nothing chosen yet (neither setDefaultStateId nor init ran): wait for a default.
            if (!mDefaultState) return;
            mCurState = mDefaultState;
            mCurState->enter();
            mEnterParam.clear();
        }
        mCurState->update(dt);
        const ID next = mCurState->checkTrans();
        if (!(next == mCurState->getId())) transTo(next);
    }

    state_type* getCurrentState() const { return mCurState; }
    state_type* getPreviousState() const { return mPrevState; }

    template <class T>
    void setEnterStateData(T value) {
        mEnterParam.clear();
        mEnterParam.mHander = TFSMParamHanderGen<T>::invoke();
        mEnterParam.mData = mEnterParam.mHander.clone(&value);
    }

    // False, leaving `out` untouched, when the slot is empty or holds another type.
    template <class T>
    bool getEnterStateData(T& out) const {
        if (mEnterParam.empty() || mEnterParam.mHander != TFSMParamHanderGen<T>::invoke()) return false;
        mEnterParam.mHander.copy(&out, mEnterParam.mData);
        return true;
    }

protected:
    void onRender() override {
        if (mCurState) mCurState->render();
    }

    bool onInit() override {
        for (auto& [id, s] : mStates)
            if (!s->init()) return false;
        if (!mDefaultState && !mStates.empty()) mDefaultState = mStates.begin()->second;
        return true;
    }

    void onDestroy() override { _destroy(); }

    // Destroys and deletes every state (no onExit) and forgets all pointers.
    void _destroy() {
        for (auto& [id, s] : mStates) {
            s->destroy();
            delete s;
        }
        mStates.clear();
        mPrevState = mCurState = mDefaultState = mNextState = nullptr;
    }

private:
    state_type* find(const ID& id) const {
        auto it = mStates.find(id);
        return it == mStates.end() ? nullptr : it->second;
    }

    state_type* mPrevState = nullptr;
    state_type* mCurState = nullptr;
    state_type* mDefaultState = nullptr;
    state_type* mNextState = nullptr;
    std::map<ID, state_type*> mStates;
    TFSMStateEnterParam mEnterParam;
};
