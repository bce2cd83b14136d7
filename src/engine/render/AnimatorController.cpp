/*
 * Looks up states and parameters by name with a linear search.
 */
#include "engine/render/AnimatorController.hpp"

#include <algorithm>

namespace engine {

namespace {

// Returns the first match, or nullptr. The pointer refers into the vector, so adding or removing
// items can invalidate it.
template <class T>
const T* FindNamed(const std::vector<T>& items, const std::string& name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    return FindNamed(states, name);
}

const AnimatorController::Parameter* AnimatorController::FindParameter(
    const std::string& name) const {
    return FindNamed(parameters, name);
}

}  // namespace engine
