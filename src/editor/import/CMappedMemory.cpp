/*
 * Allocates buffers that carry their own total length in a header, so that a buffer can be given
 * back from its data pointer alone. An object of the class keeps one buffer until it is destroyed,
 * while image() passes a buffer on to a QImage, which then decides when it is released.
 */
#include "CMappedMemory.h"

#include <new>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace {

// The mapping's length is kept in front of the buffer, at an alignment any pixel format takes.
constexpr size_t kHeader = 64;

} // namespace

CMappedMemory::CMappedMemory(size_t size) : m_data(allocate(size)) {}

CMappedMemory::~CMappedMemory() { release(m_data); }

char* CMappedMemory::allocate(size_t size)
{
    const size_t length = size + kHeader;
#ifdef Q_OS_UNIX
    // An anonymous mapping starts zeroed, the heap branch below does not, so callers cannot count
    // on cleared bytes.
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* base = static_cast<char*>(mapped);
#else
    char* base = new (std::nothrow) char[length];
    if (!base)
        return nullptr;
#endif
    *reinterpret_cast<size_t*>(base) = length;
    return base + kHeader;
}

void CMappedMemory::release(void* data)
{
    if (!data)
        return;
    // Steps back to the address allocate() was given; a pointer from anywhere else must not come
    // here.
    char* base = static_cast<char*>(data) - kHeader;
#ifdef Q_OS_UNIX
    munmap(base, *reinterpret_cast<size_t*>(base));
#else
    delete[] base;
#endif
}

QImage CMappedMemory::image(const QSize& size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return QImage();
    // For a width of 5 at 24 bits: 120 + 31 = 151, divided by 32 is 4, times 4 gives 16 bytes a
    // line.
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Lines aligned to 32 bits, as the images Qt makes itself.
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    char* data = allocate(size_t(bytesPerLine) * size_t(size.height()));
    if (!data)
        return QImage();
    return QImage(reinterpret_cast<uchar*>(data), size.width(), size.height(), bytesPerLine, format, release, data);
}
