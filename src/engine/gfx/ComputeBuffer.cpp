/*
 * Keeps an array of records on the GPU, with a separate four-byte buffer for its counter. `Read`
 * and `CounterValue` make the caller wait for the data. `ReadAsync` instead copies the records
 * into a snapshot on the GPU and queues it, and `CompleteReadbacks` later maps the queued
 * snapshots and calls back.
 */
#include "engine/gfx/ComputeBuffer.h"

#include "engine/core/Hooks.h"
#include "engine/core/Log.h"
#include "engine/gfx/Gl.h"

namespace vantrel {
namespace {

// The snapshot is a buffer of its own, so later writes to `source` do not show in the result.
struct PendingReadback {
    Handle<ComputeBuffer> source;
    GlName snapshot;
    size_t size;
    std::function<void(const Readback&)> onDone;
};

std::vector<PendingReadback> pendingReadbacks;
const ShutdownHook dropReadbacks([] { pendingReadbacks.clear(); });

void Download(GLuint buffer, std::span<std::byte> bytes) {
    // OpenGL refuses to map a range of length 0. `CompleteReadbacks` relies on this return when it
    // has no bytes to fetch.
    if (bytes.empty()) return;
    glBindBuffer(GL_COPY_READ_BUFFER, buffer);
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, std::ssize(bytes), GL_MAP_READ_BIT);
    if (!mapped) throw std::runtime_error("A buffer could not be read back.");
    std::memcpy(bytes.data(), mapped, bytes.size());
    glUnmapBuffer(GL_COPY_READ_BUFFER);
}

void Copy(const GlName& from, const GlName& to, int toOffset, size_t size) {
    glBindBuffer(GL_COPY_READ_BUFFER, from.Get());
    glBindBuffer(GL_COPY_WRITE_BUFFER, to.Get());
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, toOffset, static_cast<GLsizeiptr>(size));
}

// New buffer storage has undefined content, so zeros are uploaded.
GlName ZeroedBuffer(size_t size, GLenum usage) {
    GlName buffer = GlName::Generate(GlName::Kind::Buffer);
    Gl::Fill(buffer, std::vector<std::byte>(size), usage);
    return buffer;
}

void Overwrite(const GlName& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer.Get());
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, std::ssize(bytes), bytes.data());
}

}  // namespace

ComputeBuffer::ComputeBuffer(int recordCount, int recordStride) : count(recordCount), stride(recordStride) {
    if (count <= 0 || stride <= 0) throw std::invalid_argument("A buffer needs a positive count and stride.");
    storage = ZeroedBuffer(SizeInBytes(), GL_DYNAMIC_COPY);
    counter = ZeroedBuffer(sizeof(uint32_t), GL_DYNAMIC_COPY);
}

// Shorter data replaces only the start of the buffer; the rest keeps its content.
void ComputeBuffer::Write(std::span<const std::byte> bytes) {
    if (bytes.size() > SizeInBytes()) throw std::out_of_range("The data does not fit the buffer.");
    Overwrite(storage, bytes);
}

void ComputeBuffer::Read(std::span<std::byte> bytes) const {
    Download(storage.Get(), bytes);
}

void ComputeBuffer::ReadAsync(std::function<void(const Readback&)> onDone) {
    GlName snapshot = ZeroedBuffer(SizeInBytes(), GL_STREAM_READ);
    Copy(storage, snapshot, 0, SizeInBytes());
    pendingReadbacks.push_back({this, std::move(snapshot), SizeInBytes(), std::move(onDone)});
}

// The queue is emptied before the first callback, so one that calls `ReadAsync` again adds to the
// next round and does not disturb this loop.
void ComputeBuffer::CompleteReadbacks() {
    // Delivering after a fixed frame, not when the GPU happens to be done, keeps runs repeatable.
    for (const PendingReadback& pending : std::exchange(pendingReadbacks, {})) {
        // Caught for each readback, so that one failing callback does not keep the others from
        // theirs.
        try {
            // If the buffer is gone by now, the callback still runs, with `hasError` set and no
            // bytes.
            Readback result{.hasError = !pending.source};
            if (!result.hasError) result.bytes.resize(pending.size);
            Download(pending.snapshot.Get(), result.bytes);
            pending.onDone(result);
        } catch (const std::exception& error) {
            Log::Error("[ComputeBuffer] {}", error.what());
        }
    }
}

void ComputeBuffer::SetCounterValue(uint32_t value) {
    Overwrite(counter, std::as_bytes(std::span(&value, 1)));
}

uint32_t ComputeBuffer::CounterValue() const {
    uint32_t value = 0;
    Download(counter.Get(), std::as_writable_bytes(std::span(&value, 1)));
    return value;
}

// Stays on the GPU, so the caller need not wait for the value. An offset of 4 replaces bytes 4 to
// 7 of the destination.
void ComputeBuffer::CopyCount(ComputeBuffer& destination, int byteOffset) const {
    Copy(counter, destination.storage, byteOffset, sizeof(uint32_t));
}

}  // namespace vantrel
