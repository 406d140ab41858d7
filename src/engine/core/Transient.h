#pragma once

namespace vantrel {

/// Run-time state that a copy of its owner starts afresh: native resources, generated meshes, caches. Components are
/// instantiated by copying, so such members are wrapped in this. It is used exactly like the class T.
template <class T>
class Transient : public T {
public:
    using T::T;
    using T::operator=;

    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient(Transient&&) noexcept = default;
    Transient& operator=(const Transient&) = default;
    Transient& operator=(Transient&&) noexcept = default;
    ~Transient() = default;
};

}  // namespace vantrel
