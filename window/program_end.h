#pragma once

// Ends the program at once from inside the handler that asks for it: no window closes in
// order, nothing is released and nothing is saved.
[[noreturn]] void endProgram();
