#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gfx/GlName.h"

namespace vantrel {

/// What an asynchronous read-back delivers.
struct Readback {
    bool hasError = false;  ///< the buffer was destroyed before the data arrived
    std::vector<std::byte> bytes;

    template <class T>
    std::vector<T> As() const {
        std::vector<T> records(bytes.size() / sizeof(T));
        if (!records.empty()) std::memcpy(static_cast<void*>(records.data()), bytes.data(), records.size() * sizeof(T));
        return records;
    }
};

/// An array of records on the GPU, zeroed at first. Any buffer serves as a structured buffer, as an append buffer (it
/// has a counter), as the arguments of indirect draws and dispatches, and as the records of a draw's instances.
class ComputeBuffer : public Object {
public:
    /// `recordStride` is in bytes. Throws std::invalid_argument unless both are positive.
    ComputeBuffer(int recordCount, int recordStride);

    int Count() const { return count; }
    int Stride() const { return stride; }

    /// Overwrites the start of the buffer. Throws std::out_of_range when the records do not fit.
    template <std::ranges::contiguous_range Records>
    void SetData(const Records& records) {
        Write(std::as_bytes(std::span(records)));
    }

    /// Waits for the GPU and returns the first `recordCount` Ts, or as many as the buffer holds.
    template <class T>
    std::vector<T> GetData(size_t recordCount = SIZE_MAX) const {
        std::vector<T> records(std::min(recordCount, SizeInBytes() / sizeof(T)));
        Read(std::as_writable_bytes(std::span(records)));
        return records;
    }

    /// Reads the whole buffer, as it is now, without waiting. `onDone` is called at the start of the next frame.
    void ReadAsync(std::function<void(const Readback&)> onDone);
    /// Calls back every pending read now. The frame loop does this.
    static void CompleteReadbacks();

    void SetCounterValue(uint32_t value);
    /// Waits for the GPU.
    uint32_t CounterValue() const;
    /// Copies the counter into another buffer, on the GPU.
    void CopyCount(ComputeBuffer& destination, int byteOffset) const;

    /// For the graphics layer only.
    unsigned GlBuffer() const { return storage.Get(); }
    unsigned GlCounter() const { return counter.Get(); }

private:
    size_t SizeInBytes() const { return static_cast<size_t>(count) * static_cast<size_t>(stride); }
    void Write(std::span<const std::byte> bytes);
    void Read(std::span<std::byte> bytes) const;

    int count;
    int stride;
    GlName storage;
    GlName counter;
};

}  // namespace vantrel
