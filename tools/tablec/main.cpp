// tablec: compiles the game-data tables from CSV, prints them back and checks them.
#include <iostream>

#include "tablec/Commands.h"

int main(int argc, char** argv) {
    return runTablec(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
