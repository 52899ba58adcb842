#include "input.hpp"

#include <cerrno>
#include <cstdio>

namespace console {

// A byte through stdio, whose error indicator an interrupted or
// non-blocking read sets as any failed read does.
int StdioInput::next()
{
    for (;;) {
        errno = 0;
        const int c = file_.next();
        if (c != EOF) {
            return c;
        }
        if (!file_.failed()) {
            platform::input_ended();
            return EOF;
        }
        if (!platform::read_again(errno)) {
            return EOF;
        }
        std::clearerr(stdin);
    }
}

}  // namespace console
