// What the VA IB screen tells the rest of the program while it is shown.
#pragma once

// True while "VA IB" is the current screen: set when it is entered, cleared
// when it is left. The checks then point personal data to its own first page.
extern bool VaIbSchermOpen;
