// The floor of koramund-cli --help: a C++ program that prints a line.
#include <iostream>

int main()
{
    std::cout << "hello, world\n";
}
