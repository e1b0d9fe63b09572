// The one start-up routine that fills what the lower layers call upward or
// show through: the screen's feedback service, the country dialog's lists
// from the store's country tables and the framework's hooks to the main
// window. LeegHaken empties them again at shut-down.
#pragma once

class TTressomaINI;

// `ini` is the program's settings object; it must outlive LeegHaken.
void VulHaken(TTressomaINI& ini);
void LeegHaken();
