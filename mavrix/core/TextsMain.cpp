// mavrix-texts: prints the demonstration view's texts, one "x y text" line each.
#include "DemonstrationTexts.h"

#include <cstdio>

int main() {
    for (const TextItem& item : BuildDemonstrationTexts()) {
        std::printf("%d %d %s\n", item.x, item.y, item.text.c_str());
    }
    return 0;
}
