// Preloaded into a program under test: OSTREL_KILL_AT="<call>:<text>" kills the process
// with SIGKILL the moment it calls linkat or rename with a destination holding the text,
// before the call runs, as a power cut or the out-of-memory killer would.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void killWhenAsked(const char *call, const char *destination)
{
    const char *wanted = std::getenv("OSTREL_KILL_AT");
    if (!wanted || !destination)
        return;
    const std::string rule(wanted);
    const std::size_t colon = rule.find(':');
    if (colon == std::string::npos || rule.compare(0, colon, call) != 0)
        return;
    if (std::strstr(destination, rule.c_str() + colon + 1))
        ::kill(::getpid(), SIGKILL);
}

template<typename F> F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    killWhenAsked("rename", to);
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    killWhenAsked("linkat", to);
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}
