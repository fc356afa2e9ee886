// A program of nothing: the layer checks link a layer's libraries whole into it with only the
// layers below, so that a call into a layer above fails the link (CMakeLists.txt).
int main() { return 0; }
