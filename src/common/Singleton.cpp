#include "common/Singleton.h"

#include "engine/core/Hooks.h"

namespace vantrel {
namespace {

bool quitting = false;
const StartupHook reset([] { quitting = false; });

}  // namespace

bool Singleton<void>::Quitting() {
    return quitting;
}
void Singleton<void>::OnEnable() {
    quitting = false;
}
void Singleton<void>::OnQuit() {
    quitting = true;
}

}  // namespace vantrel
