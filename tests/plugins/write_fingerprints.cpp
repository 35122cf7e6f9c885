// write_fingerprints <folder>: leaves each built library's fingerprint in the folder, for the Windows builds' tests
// to compare theirs with.
#include "tests/support/fingerprint.h"

#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "usage: write_fingerprints <folder>\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    for (const std::string& deliverable : test::deliverableNames())
        if (!test::save(test::fingerprintOf(deliverable), argv[1], deliverable)) {
            std::cerr << "cannot write the fingerprint of " << deliverable << " into " << argv[1] << '\n';
            return 1;
        }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
