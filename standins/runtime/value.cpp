#include "standins/runtime/value.h"

#include <iomanip>
#include <limits>
#include <sstream>

#include "platform/text.h"
#include "standins/runtime/instance.h"

namespace vq::standin {
namespace {

// In the order of the alternatives of Value::Data, up to Array.
constexpr HostValueType kAlternativeTypes[] = {
    HostValueType::Untyped, HostValueType::Integer,  HostValueType::Long,     HostValueType::Real,
    HostValueType::Double,  HostValueType::Decimal,  HostValueType::String,   HostValueType::Boolean,
    HostValueType::UInt,    HostValueType::ULong,    HostValueType::Blob,     HostValueType::Date,
    HostValueType::Time,    HostValueType::DateTime, HostValueType::LongLong, HostValueType::Byte,
    HostValueType::Object,
};
static_assert(std::size(kAlternativeTypes) + 1 == std::variant_size_v<Value::Data>);

// Objects may refer to themselves.
constexpr int kMaxPrintedDepth = 8;

class Printer {
public:
    explicit Printer(std::ostream& out) : out_(out) {}

    void Print(const Value& value) {
        if (!value.IsNull() && value.Type() != HostValueType::Object) out_ << TypeName(value.Type()) << ' ';
        if (++depth_ <= kMaxPrintedDepth) std::visit(*this, value.Variant());
        --depth_;
    }

    template <typename Number>
    requires std::is_arithmetic_v<Number>
    void operator()(Number number) {
        out_ << std::setprecision(std::numeric_limits<Number>::max_digits10) << +number;
    }
    void operator()(std::monostate /*null*/) { out_ << "null"; }
    void operator()(const Decimal& decimal) { out_ << decimal.text; }
    void operator()(const std::u16string& text) { out_ << std::quoted(platform::Utf16ToUtf8(text)); }
    void operator()(const Blob& blob) { out_ << "of " << blob.bytes.size() << " bytes"; }
    void operator()(const Date& date) { out_ << date.year << '-' << date.month << '-' << date.day; }
    void operator()(const Time& time) { out_ << time.hour << ':' << time.minute << ':' << time.seconds; }
    void operator()(const DateTime& dateTime) {
        (*this)(dateTime.date);
        out_ << ' ';
        (*this)(dateTime.time);
    }
    void operator()(const Array& array) { PrintList(array.Items()); }
    void operator()(const Object& object) {
        out_ << object.ClassName();
        PrintList(object.Data().fields);
    }

private:
    template <typename Values>
    void PrintList(const Values& values) {
        out_ << '{';
        for (const Value& value : values) {
            if (&value != &values.front()) out_ << ", ";
            Print(value);
        }
        out_ << '}';
    }

    std::ostream& out_;
    int depth_ = 0;
};

std::string TextField(const Object& exception) {
    const Value text = exception.Get("text");
    return text.IsNull() ? std::string() : text.Text();
}

}  // namespace

Value::Value(const char* text) : data_(platform::Utf8ToUtf16(text)) {}

Value::Value(const std::string& text) : data_(platform::Utf8ToUtf16(text)) {}

HostValueType Value::Type() const {
    const auto* array = TryAs<Array>();
    return array != nullptr ? array->Data().itemType.code : kAlternativeTypes[data_.index()];
}

std::string Value::Text() const {
    return platform::Utf16ToUtf8(As<std::u16string>());
}

std::string Value::Describe() const {
    std::ostringstream out;
    Printer(out).Print(*this);
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << value.Describe();
}

RaisedException::RaisedException(Object thrown)
    : std::runtime_error(TextField(thrown)), thrown_(std::move(thrown)) {}

}  // namespace vq::standin
