#pragma once

#include <QImage>

#include <cstddef>

// Memory mapped for one large buffer alone and unmapped when it goes. From the heap, what a
// worker thread frees stays with that thread's arena, whose free top the allocator never gives
// back to the system: the threads that cache pictures side by side kept 30 MB after an addition
// of large pictures, and after its undo.
class CMappedMemory
{
public:
    explicit CMappedMemory(size_t size);
    ~CMappedMemory();
    CMappedMemory(const CMappedMemory&) = delete;
    CMappedMemory& operator=(const CMappedMemory&) = delete;

    // Null when the memory could not be had.
    char* data() const { return m_data; }

    // An empty image of `size` and `format` in memory of its own, given back when the image and
    // its copies go; a null image when there is none to be had.
    static QImage image(const QSize& size, QImage::Format format);

private:
    static char* allocate(size_t size);
    static void release(void* data);

    char* m_data;
};
