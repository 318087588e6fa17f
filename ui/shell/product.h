// The program's name as its windows show it, for every window of the shell without the main
// window's header.
#pragma once

// The product title: the caption of an untitled design, the end of every other caption and the
// title of the shell's message boxes.
inline constexpr char kProductTitle[] = "Brenholt";
