#include <QLoggingCategory>
#include <gtest/gtest.h>

#include "tests/tour/support/RunTours.h"

// usage: app-bench [--gtest_filter=*NAME*]    Each benchmark is a tour, so it runs once per edition.
int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, true);
    QLoggingCategory::setFilterRules("default.info=false\ndefault.warning=false");
    return RunTours(argc, argv);
}
