#include <gtest/gtest.h>

#include "store/uMultiDataContainer.h"

TEST(MultiDataContainer, Placeholder) { EXPECT_TRUE(true); }
