// Round steps for pictures of numbers: the widths of a histogram's bins and the distance
// between the labels of a chart's axis, so that both read as 0.5, 2 or 100 rather than 0.37.
#pragma once

namespace numiko {

// The smallest 1, 2 or 5 x 10^n at or above x (x > 0 and finite); 0 for anything else.
double niceCeiling(double x);

}  // namespace numiko
