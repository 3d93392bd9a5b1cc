// Reads an image file on stdin and writes its packed texture to stdout.
#include <csignal>
#include <iostream>
#include <sstream>

#include "framework/FileSystem.h"

int main(int argc, char**) {
    // A reader that has gone is a write that fails, and is said so.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    std::ostringstream image;
    if (argc > 1 || !(image << std::cin.rdbuf())) {
        std::cerr << "usage: tank-seal < picture.png > picture.qvi\n";
        return 2;
    }
    if (!(std::cout << engine::AsText(FileSystem::PackImage(engine::AsBytes(image.view()))) << std::flush)) {
        std::cerr << "tank-seal: cannot write the packed texture\n";
        return 1;
    }
    return 0;
}
