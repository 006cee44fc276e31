// Writes the program's icon as a PNG file at build time: render-icon <file> <size>.
#include "render/CubeIcon.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file.png> <size>\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024 || !RenderCubeIcon(size).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot write %s at size %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
