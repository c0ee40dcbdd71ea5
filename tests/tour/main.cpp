/*
 * Passes the command line to RunTours and returns its result as the exit code.
 */
#include "tests/tour/support/RunTours.h"

int main(int argc, char** argv) {
    return RunTours(argc, argv);
}
