// The one start-up routine that fills what the lower layers call upward or
// show through: the screen's feedback service with its progress popup, the
// country dialog's lists from the store's country tables, the calculator, the
// office-data dialog, the framework's hooks to the main window's settings, the
// savings calculator and the write-back of the current client. LeegHaken
// empties them again at shut-down.
#pragma once

class TKorHoofdInstellingen;

// `instellingen` holds the program's settings objects; it must outlive LeegHaken.
void VulHaken(TKorHoofdInstellingen& instellingen);
void LeegHaken();
