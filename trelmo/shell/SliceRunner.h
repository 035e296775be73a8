#pragma once

#include <cstddef>
#include <functional>

// Runs slice(0) .. slice(count - 1), the first on this thread and the others on threads of their
// own. When no further thread can be had, the slices left run here, so every slice runs once.
void RunSlices(std::size_t count, const std::function<void(std::size_t)>& slice);
