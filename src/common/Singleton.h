/// The base of the managers, the components that exist once.
#pragma once

#include <mutex>

#include "engine/scene/SceneManager.h"

namespace vantrel {

template <class T = void>
class Singleton;

/// What managers of all types share.
template <>
class Singleton<void> : public Component {
public:
    /// From when the application begins to quit until a manager is next enabled. No manager is found meanwhile.
    static bool Quitting();

protected:
    void OnEnable() override;
    void OnQuit() override;
};

/// T derives from this, and puts its start-up code in `OnAwake`. Managers are authored into scenes, never created here.
template <class T>
class Singleton : public Singleton<void> {
public:
    bool _persistent = false;  ///< it survives scene loads, and later copies remove themselves as they wake

    /// The live manager in the loaded scenes, or none. Should the search find several, it destroys all but one.
    static Handle<T> Instance() {
        if (Quitting()) return nullptr;
        const std::scoped_lock guard(Lock);
        if (!_instance) {
            const std::vector<Handle<T>> found = SceneManager::FindAll<T>();
            for (size_t i = 1; i < found.size(); ++i) Destroy(Handle(&found[i]->object()));
            if (!found.empty()) _instance = found.front();
        }
        return _instance;
    }

protected:
    virtual void OnAwake() {}

private:
    void OnWake() final {
        if (_persistent) {
            if (const Handle<T> existing = Instance(); existing && existing != this) return Withdraw();
            SceneManager::KeepAcrossLoads(object());
        }
        OnAwake();
    }

    /// Destruction waits for the end of the frame, and the copy must not start before then.
    void Withdraw() {
        object().SetActive(false);
        Destroy(Handle(&object()));
    }

    static inline Handle<T> _instance;
    static inline std::recursive_mutex Lock;  ///< outside play mode, what the search destroys may ask again at once
};

}  // namespace vantrel
