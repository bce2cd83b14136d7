#pragma once

namespace match {

// The two sides of a match. The user always plays on the left, defends the left goal and attacks
// the right one.
enum class Team { Left = 0, Right = 1 };

}  // namespace match
