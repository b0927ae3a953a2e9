#pragma once
// The trend chart's colours, shared by the chart page and the counselling report.
#include "store/uQuestionnaireStr.h"

// One colour per bar (sub-factor 1 to 10 is entry 0 to 9).
inline constexpr unsigned kBarColours[kCategoryCount] = {0xE74C3C, 0x3CB44B, 0xF1C40F, 0x4363D8,
                                                         0xF58231, 0x911EB4, 0x46F0F0, 0xF032E6,
                                                         0xBCF60C, 0x9A6324};
// The lines of the boys, the girls and one respondent.
inline constexpr unsigned kMaleLineColour = 0xFF8C00;
inline constexpr unsigned kFemaleLineColour = 0x7CFC00;
inline constexpr unsigned kPersonalLineColour = 0x00BFFF;
