/*
 * Turns bound arguments, given as text, into the records and value buffers that the database
 * interface works on. The constructor converts each value to binary and copies it into a pool
 * buffer of its own. Value reads that buffer back as text, so it shows whatever a call has put
 * there since.
 */
#include "standins/db_layer/db_arguments.h"

#include <algorithm>

#include "standins/db_layer/value_forms.h"

namespace vq::standin {
namespace {

void FreeValue(Pool pool, BindArgument& argument) {
    pool.Free(argument.value);
}

// A null still has a buffer, for an output to arrive in.
std::vector<std::byte> BufferFor(const DbArgument& argument) {
    if (argument.value) return ValueBytes(argument.type, ValueUse::Argument, *argument.value);
    // A text or a blob has no fixed size, so its null gets sizeof(HostBlob) bytes; a null Int32
    // gets 4.
    const std::size_t size = FixedSize(argument.type, ValueUse::Argument);
    return std::vector<std::byte>(size ? size : sizeof(HostBlob));
}

}  // namespace

ArgumentBlock::ArgumentBlock(Pool pool, const std::vector<DbArgument>& arguments) : list_(pool, FreeValue) {
    for (const DbArgument& argument : arguments) {
        const std::vector<std::byte> bytes = BufferFor(argument);
        BindArgument& record = *records_.emplace_back(&list_.Append());
        // The record takes the buffer over here. It is in the list already, whose clean-up is
        // given FreeValue for it.
        record.value = pool.New<std::byte>(bytes.size()).release();
        std::ranges::copy(bytes, static_cast<std::byte*>(record.value));
        record.length = static_cast<std::uint32_t>(bytes.size());
        record.indicator = argument.value ? kValueIndicator : kNullIndicator;
        record.hostType = HostTypeField(argument.type);
        record.isOutput = argument.isOutput;
    }
}

std::optional<std::string> ArgumentBlock::Value(std::size_t index) const {
    const BindArgument& record = (*this)[index];
    if (record.indicator == kNullIndicator) return std::nullopt;
    return ValueText(HostTypeOf(record.hostType), ValueUse::Argument, record.value);
}

}  // namespace vq::standin
