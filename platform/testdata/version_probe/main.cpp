// A program that does nothing but carry a version block, so that the
// version tests can read the block of an executable that is not running.
int main() { return 0; }
