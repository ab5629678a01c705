#pragma once

class QWidget;

namespace platform {

// Test hooks, compiled into a program only in a build with the option QUORVIN_TEST_HOOKS (on in
// the debug preset and whenever the benchmarks are built, off by default): the program then
// links the library platform_test_hooks (FirstFrameExit.cpp), which defines QUORVIN_TEST_HOOKS.
// Without it the call below does nothing and the program holds no trace of the hooks.
//
// The start-up benchmark runs a program as a whole process until its main window has painted
// its first frame. With QUORVIN_EXIT_AFTER_FIRST_FRAME set in the environment, the process ends
// right after that first paint (once the event loop has flushed it), with exit code 0 and
// without tearing anything down. Without the variable this does nothing.
//
// A scripted run goes on from that first paint: QUORVIN_SET_AFTER_FIRST_FRAME=<object name>=<text>
// fills that one-line field, then QUORVIN_PRESS_AFTER_FIRST_FRAME=<object name> clicks that
// button; with QUORVIN_EXIT_AFTER_FIRST_FRAME=describe what the windows then show is written to
// standard output (describeVisibleWindows()) before the exit. A field or button that is not
// there ends the process with status 3. (The installed programs are driven over the
// accessibility bus instead, as a user's assistive technology does: tests/screenreader/drive.py.)
#ifdef QUORVIN_TEST_HOOKS
void exitAfterFirstFrameIfAsked(QWidget& window);
#else
inline void exitAfterFirstFrameIfAsked(QWidget&) { }
#endif

} // namespace platform
