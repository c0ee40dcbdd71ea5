#pragma once

/// The `main` of a program of tours: runs them on a virtual display.
int RunTours(int argc, char** argv);
