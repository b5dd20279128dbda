// An Alt+letter that no mnemonic takes (the button of that letter is disabled, or there is none)
// must not reach a text field as the letter itself: on X11 Qt delivers it to the focused edit as
// typed text, so Alt+U over a disabled "Use Defaults" typed a "u" into the description, and an
// Alt+L over the channel editor's disabled "Split" would type into the frequency. Windows does
// not type on Alt, and on macOS Option+key is how special characters are typed, so the filter
// acts on other platforms only.
#pragma once

namespace zq4 {

// Installs the filter on the application once; later calls do nothing.
void InstallAltKeyFilter();

}  // namespace zq4
