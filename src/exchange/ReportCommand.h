#pragma once
// varo --report OUT.pdf [ID...]: the counselling reports of the given respondents (all stored
// respondents when none is given) as one PDF, one page each in ID order, without the window.
// Exit code 0 on success; a message on standard error and 1 when an ID is not stored, the file
// cannot be written or the database cannot be read (no file is left behind), 2 for a wrong call.

// True when the program was started with --report as its first argument.
bool IsReportCommand(int argc, char** argv);
// Runs the command; creates its own application object (no window, no display needed).
int RunReportCommand(int argc, char** argv);
