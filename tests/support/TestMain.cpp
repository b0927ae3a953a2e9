// Every test program runs with the program's application object.
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
  // ctest sets the platform per test; listing the tests at discovery has no environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TVaroApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
