// A preload library for the network journey: it lets every call through and appends one line
// for each destination a process connects or sends to, and for each host name it resolves, to
// the file named by QUILLORA_CONNECTION_LOG. Children of the process (the player, the web
// engine's helpers) inherit the preload and write to the same file.
//
//   Quillora 4711 connect inet 93.184.216.34:443
//   Quillora 4711 connect inet6 ::1:8080
//   magazine 4790 connect unix /tmp/.X11-unix/X99
//   QtWebEngineProc 4802 send netlink
//   Quillora 4711 resolve example.org
//
// (the program's short name as the system keeps it, its process id, what it did).
// Each line goes out in one write to a file opened for appending, so that the lines of
// processes and threads writing at once stay whole. Only the C library is used: the library
// runs inside any process, before and after its own runtime.

#include <arpa/inet.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

void record(const char* line)
{
    const char* path = getenv("QUILLORA_CONNECTION_LOG");
    if (!path || !*path)
        return;
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    char text[600];
    const int length =
        snprintf(text, sizeof text, "%s %d %s\n", program_invocation_short_name, int(getpid()), line);
    if (length > 0) {
        const ssize_t written = write(fd, text, size_t(length) < sizeof text ? size_t(length) : sizeof text - 1);
        (void)written;
    }
    close(fd);
}

void recordAddress(const char* verb, const struct sockaddr* address, socklen_t size)
{
    char line[512];
    char host[INET6_ADDRSTRLEN] = "";
    if (!address || size < sizeof(sa_family_t)) {
        snprintf(line, sizeof line, "%s none", verb);
    } else if (address->sa_family == AF_INET && size >= sizeof(struct sockaddr_in)) {
        const auto* in = reinterpret_cast<const struct sockaddr_in*>(address);
        inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
        snprintf(line, sizeof line, "%s inet %s:%u", verb, host, unsigned(ntohs(in->sin_port)));
    } else if (address->sa_family == AF_INET6 && size >= sizeof(struct sockaddr_in6)) {
        const auto* in6 = reinterpret_cast<const struct sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &in6->sin6_addr, host, sizeof host);
        snprintf(line, sizeof line, "%s inet6 %s:%u", verb, host, unsigned(ntohs(in6->sin6_port)));
    } else if (address->sa_family == AF_UNIX) {
        const auto* un = reinterpret_cast<const struct sockaddr_un*>(address);
        const size_t start = offsetof(struct sockaddr_un, sun_path);
        const size_t room = size > start ? size - start : 0;
        // An abstract socket's name starts with a zero byte.
        const bool abstract = room > 0 && un->sun_path[0] == '\0';
        const char* name = abstract ? un->sun_path + 1 : un->sun_path;
        const size_t limit = abstract ? room - 1 : strnlen(un->sun_path, room);
        snprintf(line, sizeof line, "%s unix %s%.*s", verb, abstract ? "@" : "", int(limit), name);
    } else if (address->sa_family == AF_NETLINK) {
        snprintf(line, sizeof line, "%s netlink", verb);
    } else if (address->sa_family == AF_UNSPEC) {
        snprintf(line, sizeof line, "%s unspec", verb);
    } else {
        snprintf(line, sizeof line, "%s family %d", verb, int(address->sa_family));
    }
    record(line);
}

void recordName(const char* name)
{
    if (!name)
        return;
    char line[512];
    snprintf(line, sizeof line, "resolve %.400s", name);
    record(line);
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int connect(int fd, const struct sockaddr* address, socklen_t size)
{
    static const auto real = next<int (*)(int, const struct sockaddr*, socklen_t)>("connect");
    recordAddress("connect", address, size);
    return real(fd, address, size);
}

ssize_t sendto(int fd, const void* buffer, size_t length, int flags, const struct sockaddr* address, socklen_t size)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, int, const struct sockaddr*, socklen_t)>("sendto");
    if (address)
        recordAddress("send", address, size);
    return real(fd, buffer, length, flags, address, size);
}

ssize_t sendmsg(int fd, const struct msghdr* message, int flags)
{
    static const auto real = next<ssize_t (*)(int, const struct msghdr*, int)>("sendmsg");
    if (message && message->msg_name)
        recordAddress("send", static_cast<const struct sockaddr*>(message->msg_name), message->msg_namelen);
    return real(fd, message, flags);
}

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** result)
{
    static const auto real =
        next<int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**)>("getaddrinfo");
    recordName(node);
    return real(node, service, hints, result);
}

struct hostent* gethostbyname(const char* name)
{
    static const auto real = next<struct hostent* (*)(const char*)>("gethostbyname");
    recordName(name);
    return real(name);
}

int gethostbyname_r(const char* name, struct hostent* entry, char* buffer, size_t length, struct hostent** result,
                    int* error)
{
    static const auto real =
        next<int (*)(const char*, struct hostent*, char*, size_t, struct hostent**, int*)>("gethostbyname_r");
    recordName(name);
    return real(name, entry, buffer, length, result, error);
}

struct hostent* gethostbyname2(const char* name, int family)
{
    static const auto real = next<struct hostent* (*)(const char*, int)>("gethostbyname2");
    recordName(name);
    return real(name, family);
}

int gethostbyname2_r(const char* name, int family, struct hostent* entry, char* buffer, size_t length,
                     struct hostent** result, int* error)
{
    static const auto real =
        next<int (*)(const char*, int, struct hostent*, char*, size_t, struct hostent**, int*)>("gethostbyname2_r");
    recordName(name);
    return real(name, family, entry, buffer, length, result, error);
}

} // extern "C"
