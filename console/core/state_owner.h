#pragma once

// A subsystem's state is owned by the Console but declared in the
// subsystem's own folder. The Console sees only a forward declaration, so a
// change to one subsystem's state rebuilds the files that read it and no
// others. The pair of functions that make and destroy a state is declared
// here for each state type (VOQ_DECLARE_STATE, in console.h) and defined
// beside the state (VOQ_DEFINE_STATE, in the subsystem's folder), where the
// type is complete.
template <typename State>
State *NewState();
template <typename State>
void DeleteState(State *state);

template <typename State>
class StateOwner {
public:
    StateOwner() : state_(NewState<State>()) {}
    ~StateOwner() { DeleteState<State>(state_); }
    StateOwner(const StateOwner &) = delete;
    StateOwner &operator=(const StateOwner &) = delete;

    State &operator*() const { return *state_; }

private:
    State *state_;
};

#define VOQ_DECLARE_STATE(Type)                                                                    \
    struct Type;                                                                                   \
    template <>                                                                                    \
    Type *NewState<Type>();                                                                        \
    template <>                                                                                    \
    void DeleteState<Type>(Type * state);

#define VOQ_DEFINE_STATE(Type)                                                                     \
    template <>                                                                                    \
    Type *NewState<Type>()                                                                         \
    {                                                                                              \
        return new Type();                                                                         \
    }                                                                                              \
    template <>                                                                                    \
    void DeleteState<Type>(Type * state)                                                           \
    {                                                                                              \
        delete state;                                                                              \
    }

// A part of a subsystem's state that folders below the subsystem read (the
// class roster the host link reads, ...): declared in a lower folder and a
// base of the owner's state, so the Console hands it out by its own name
// (console.roster) while the owner's readers keep theirs
// (console.classes.Students). Declared in console.h after the owner, defined
// beside the owner where the derivation is visible.
template <typename Part, typename Owner>
Part &StatePart(Owner &owner);

#define VOQ_DECLARE_STATE_PART(Owner, Part)                                                        \
    struct Part;                                                                                   \
    template <>                                                                                    \
    Part &StatePart<Part, Owner>(Owner & owner);

#define VOQ_DEFINE_STATE_PART(Owner, Part)                                                         \
    template <>                                                                                    \
    Part &StatePart<Part, Owner>(Owner & owner)                                                    \
    {                                                                                              \
        return owner;                                                                              \
    }
