#pragma once

namespace calc {

// What a series of payments is measured against: its value now or at the end.
enum class SeriesTarget { PresentValue, FutureValue };

} // namespace calc
