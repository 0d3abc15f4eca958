#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("takeoff: the program window is not built yet.\n", stderr);
  return 0;
}
