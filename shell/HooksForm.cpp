// Operations the window calls whose subsystems do not act yet. Each subsystem moves its own
// entries into its *Form*.cpp when it takes them over.
#include "shell/TForm1.h"

