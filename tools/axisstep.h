#pragma once
// Steps of a graph axis whose labels would stand one on another: raised through the readable series.

namespace gv {

// The step after `step` in the series 1, 2, 5 x 10^n; with `quarters` (labels that may carry decimals) 2.5 x 10^n
// too. A step that is not above 0 or not finite is returned as it is.
double nextReadableStep(double step, bool quarters = false);
// Every how many divisions `spacing` apart a plot is ruled so that its rules stand at least `closest` apart: 1, or
// the first of 2, 5, 10, 20 ... that reaches it; 1 for a spacing not above 0 or not finite.
long long ruleEvery(double spacing, double closest);

} // namespace gv
