#include <cstdio>

int main() {
  std::puts("gameclient: the engine and the game stages are not built yet");
  return 0;
}
