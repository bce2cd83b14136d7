#pragma once

namespace match {

// The side on which a computer player steps around the ball, kept while it circles it.
enum class AvoidDir { None = 0, Positive = 1, Negative = 2 };

}  // namespace match
