/*
 * Hands the process arguments to main_entry and returns its status.
 */
#include "app/run.h"

int main(int argc, char** argv) {
    return kestrane::main_entry(argc, argv);
}
