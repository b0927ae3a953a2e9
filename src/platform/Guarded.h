#pragma once
// Runs an event handler; an exception that escapes it is shown in the error box and the program
// goes on, as the application object does for exceptions that reach the event loop.
#include "platform/Application.h"

template <typename TWork>
void Guarded(TWork&& AWork) {
  try {
    AWork();
  } catch (...) {
    TVaroApplication::ShowException();
  }
}
