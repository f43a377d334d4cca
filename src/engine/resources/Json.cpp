#include "engine/resources/Json.h"

#include "engine/base/Errors.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/resources/Templates.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine::Json {

namespace {

using Node = nlohmann::json;
using Numbers = boost::mp11::mp_list<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, char16_t, int,
                                     unsigned, std::int64_t, std::uint64_t, float, double>;

// Described types may contain lists of themselves, so the text alone could decide how deep we recurse.
constexpr int MaxDepth = 64;
/// The most lines that one forgiving read logs of what does not fit; a text far off tells the rest in one.
constexpr int MaxReports = 10;

template <class Action>
void VisitNumber(const Value& value, Action action) {
    boost::mp11::mp_for_each<Numbers>([&]<class Number>(Number) {
        if (value.type() == TypeOf<Number>())
            action(value.As<Number>());
    });
}

bool Serialized(const Member& field) {
    const TypeKind kind = field.type().kind;
    return field.serialized() && kind != TypeKind::Opaque && kind != TypeKind::Pointer &&
           kind != TypeKind::Decimal;
}

std::string Quoted(const std::string& text) {
    return Node(text).dump(-1, ' ', false, Node::error_handler_t::replace);
}

template <class Number>
std::string NumberText(Number number) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(number))
            return Quoted("NaN");
        if (std::isinf(number))
            return Quoted(number > 0 ? "Infinity" : "-Infinity");
    }
    return fmt::to_string(+number);
}

std::string TemplateName(const Value& reference) {
    Object* target = reference.type().operations.ref(reference.address()).target();
    const auto* component = dynamic_cast<Component*>(target);
    const SceneObject* object = component ? &component->object() : static_cast<SceneObject*>(target);
    return object && object->isTemplate() ? object->name() : std::string();
}

/// Reads a JSON tree into a described object. Strict, it stops at the first value that does not fit. Given
/// a source, it is forgiving: such a value is logged under the source's name and passed over, and so is a
/// key that names no field.
class Reader {
public:
    explicit Reader(std::optional<std::string_view> source = std::nullopt) : _source(source) {}

    /// `before` is what `target` held before the read, when that is another object: a part that does not fit
    /// goes back to its value there. Without it, such a part keeps what the target holds.
    void Read(const Node& node, const Value& target, const Value& before = {}) {
        if (_path.size() > MaxDepth)
            Fail("nested less deeply");
        switch (target.type().kind) {
        case TypeKind::Primitive:
            return ReadPrimitive(node, target);
        case TypeKind::Text:
            target.As<std::string>() = Text(node);
            return;
        case TypeKind::Enum:
            return ReadEnum(node, target);
        case TypeKind::Record:
        case TypeKind::Class:
            return ReadFields(node, target, before);
        case TypeKind::List:
        case TypeKind::Array:
            return ReadElements(node, target, before);
        case TypeKind::Optional:
            target.Resize(node.is_null() ? 0 : 1);
            if (node.is_null())
                return;
            return Read(node, target.At(0), before && before.size() > 0 ? before.At(0) : Value());
        case TypeKind::Reference:
            return ReadTemplate(Text(node), target);
        case TypeKind::Asset:
            if (!target.type().operations.loadAsset(target.address(), Text(node)))
                Fail("the name of an asset");
            return;
        default:
            Fail("left out");
        }
    }

    /// The fields of the top-level object that took a value from the text.
    const std::vector<std::string>& givenFields() const { return _givenFields; }

    /// Counts what the read did not log, in one line.
    void ReportTheRest() const {
        if (_reports > MaxReports)
            Log::Error(
                "{0}: {1} more parts that do not fit or match no field are passed over without a line each",
                *_source, _reports - MaxReports);
    }

private:
    void Report(LogType type, const std::string& message) const {
        if (++_reports <= MaxReports)
            Log::Write(type, message);
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        const std::string place = _path.empty() ? "the text" : fmt::to_string(fmt::join(_path, "."));
        throw FormatError("{0} should be {1}", place, expected);
    }

    std::string PlaceOf(std::string_view key) const {
        return _path.empty() ? std::string(key) : fmt::format("{0}.{1}", fmt::join(_path, "."), key);
    }

    /// Reads one field or element. Forgiving, it logs a value that does not fit, with what then becomes of
    /// it, and returns false; `target` may then be half written.
    bool ReadPart(std::string name, const Node& node, const Value& target, const Value& before,
                  std::string_view fate) {
        _path.push_back(std::move(name));
        bool read = true;
        try {
            Read(node, target, before);
        } catch (const FormatError& error) {
            if (!_source)
                throw;
            Report(LogType::Error, fmt::format("{0}: {1}; {2}", *_source, error.what(), fate));
            read = false;
        }
        _path.pop_back();
        return read;
    }

    std::string Text(const Node& node) const {
        if (!node.is_string() && !node.is_null())
            Fail("a text");
        return node.is_null() ? std::string() : node.get<std::string>();
    }

    template <std::floating_point Number>
    Number ToNumber(const Node& node) const {
        using Limits = std::numeric_limits<Number>;
        if (node == "NaN")
            return Limits::quiet_NaN();
        if (node == "Infinity" || node == "-Infinity")
            return node == "Infinity" ? Limits::infinity() : -Limits::infinity();
        if (!node.is_number() || std::isinf(static_cast<Number>(node.get<double>())))
            Fail("a number in range");
        return static_cast<Number>(node.get<double>());
    }

    template <std::integral Number>
    Number ToNumber(const Node& node) const {
        using Limits = std::numeric_limits<Number>;
        if (node.is_number()) {
            // Wide enough to hold every 64-bit integer exactly.
            const auto number = node.get<long double>();
            if (number == std::trunc(number) && number >= Limits::min() && number <= Limits::max())
                return static_cast<Number>(number);
        }
        Fail("a whole number in range");
    }

    void ReadPrimitive(const Node& node, const Value& target) {
        if (target.Is<bool>()) {
            if (!node.is_boolean())
                Fail("true or false");
            target.As<bool>() = node.get<bool>();
        }
        VisitNumber(target, [&]<class Number>(Number& number) { number = ToNumber<Number>(node); });
    }

    void ReadEnum(const Node& node, const Value& target) {
        const Type& type = target.type();
        const Enumerator* enumerator =
            node.is_string() ? type.FindEnumerator(Text(node)) : type.FindEnumerator(ToNumber<int>(node));
        if (!enumerator)
            Fail("a value of " + type.name);
        target.SetEnumNumber(enumerator->value);
    }

    /// Reads into copies first, so that a failure leaves the target as it was.
    void ReadFields(const Node& node, const Value& target, const Value& before) {
        if (!node.is_object())
            Fail("an object");
        std::vector<std::pair<Value, Value>> changes;
        for (const Member* field : target.type().fields()) {
            const auto entry = node.find(field->name);
            if (entry == node.end() || !Serialized(*field))
                continue;
            const Value place = field->Get(target);
            const Value was = before ? field->Get(before) : place;
            const bool read = ReadCopy(field->name, *entry, place, was, changes);
            if (read && _path.empty())
                _givenFields.push_back(field->name);
        }
        if (_source)
            WarnOfUnknownKeys(node, target.type());
        for (const auto& [place, changed] : changes)
            place.Assign(changed);
    }

    /// Reads a field or an array element into a copy of `place`, and notes what the place is to become: the
    /// copy, or, when it does not fit, `was` unless that is the place itself.
    bool ReadCopy(std::string name, const Node& node, const Value& place, const Value& was,
                  std::vector<std::pair<Value, Value>>& changes) {
        Value changed = place.Clone();
        // In a list entry that had no earlier one at its place, every part, also of a nested record, holds
        // only its default.
        const bool read = ReadPart(std::move(name), node, changed, was,
                                   _inNewValue ? "it takes its default" : "it is left as it was");
        if (read)
            changes.emplace_back(place, std::move(changed));
        else if (was.address() != place.address())
            changes.emplace_back(place, was);
        return read;
    }

    void WarnOfUnknownKeys(const Node& node, const Type& type) const {
        const std::vector<const Member*> fields = type.fields();
        for (const auto& [key, value] : node.items()) {
            const bool known = std::ranges::any_of(
                fields, [&](const Member* field) { return field->name == key && Serialized(*field); });
            if (!known)
                Report(LogType::Warning, fmt::format("{0}: {1} matches no field and is passed over", *_source,
                                                     PlaceOf(Excerpt(key))));
        }
    }

    void ReadElements(const Node& node, const Value& target, const Value& before) {
        if (!node.is_array())
            Fail("an array");
        if (target.type().kind == TypeKind::List)
            return ReadList(node, target, before);
        if (node.size() != target.size())
            Fail(fmt::format("an array of {0}", target.size()));
        std::vector<std::pair<Value, Value>> changes;
        for (std::size_t i = 0; i < node.size(); ++i) {
            const Value place = target.At(i);
            ReadCopy(std::to_string(i), node[i], place, before ? before.At(i) : place, changes);
        }
        for (const auto& [place, changed] : changes)
            place.Assign(changed);
    }

    /// Makes the list anew, so a field that an entry's text leaves out takes its default; one whose text does
    /// not fit takes its value in the entry that stood at that place before, or its default past the old end.
    /// When forgiving, an entry that does not fit as a whole is left out.
    void ReadList(const Node& node, const Value& target, const Value& before) {
        const Value old = before ? before : target.Clone();
        target.Resize(0);
        target.Resize(node.size());
        std::size_t kept = 0;
        // An error that escapes ends the whole read, so the flag needs putting back only here.
        const bool inNewValue = _inNewValue;
        for (std::size_t i = 0; i < node.size(); ++i) {
            const Value was = i < old.size() ? old.At(i) : Value();
            _inNewValue = inNewValue || !was;
            if (!ReadPart(std::to_string(i), node[i], target.At(i), was, "the entry is left out"))
                continue;
            if (kept != i)
                target.At(kept).Assign(target.At(i));
            ++kept;
        }
        _inNewValue = inNewValue;
        target.Resize(kept);
    }

    void ReadTemplate(const std::string& name, const Value& target) {
        RefBase& reference = target.type().operations.ref(target.address());
        reference = {};
        if (name.empty())
            return;
        if (SceneObject* root = Templates::Load(name))
            reference = RefBase(FindTarget(*root, target.type().pointerId));
        if (!reference)
            Fail("the name of a template of the right kind, not " + Excerpt(name));
    }

    static Object* FindTarget(SceneObject& root, const std::string& pointerId) {
        if (pointerId == typeid(SceneObject*).name())
            return &root;
        for (Component* component : root.components()) {
            for (const Type* type = &component->type(); type; type = type->base()) {
                if (type->pointerId == pointerId)
                    return component;
            }
        }
        return nullptr;
    }

    std::optional<std::string_view> _source;
    std::vector<std::string> _path;
    std::vector<std::string> _givenFields;
    /// Whether the read is inside a list entry that had no earlier one at its place.
    bool _inNewValue = false;
    mutable int _reports = 0;
};

/// Follows a text as far as the parser goes with it, to tell where it gives up. Errors such as a number
/// that no double holds carry no place of their own.
class StoppingPlace final : public nlohmann::json_sax<Node> {
public:
    std::size_t byte = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        byte = position;
        return false;
    }
};

/// The place of the byte that the parser has read as the `byte`th, as in "at line 2, column 7".
std::string PlaceOfByte(std::string_view text, std::size_t byte) {
    // The parser counts the end of the text as a character read.
    const std::string_view read = text.substr(0, std::min(byte, text.size()));
    // On the first line, rfind gives npos, and npos + 1 is 0.
    const std::size_t lineStart = read.rfind('\n') + 1;
    return fmt::format("at line {0}, column {1}", std::ranges::count(read, '\n') + 1, byte - lineStart);
}

/// Where the parser stopped, counted as the parser counts. Only that: its own message quotes the text, which
/// may hold a password.
std::string WhereParsingStopped(std::string_view text, const nlohmann::json::exception& error) {
    if (const auto* parseError = dynamic_cast<const nlohmann::json::parse_error*>(&error))
        return PlaceOfByte(text, parseError->byte);
    StoppingPlace place;
    Node::sax_parse(text, &place);
    return PlaceOfByte(text, place.byte);
}

/// Every refusal of the parser, whatever its kind (a number too large for a double is no parse error to
/// it), is a FormatError.
Node Parse(std::string_view text) {
    try {
        Node root = Node::parse(text);
        // The parser takes a NUL byte for the end of the text, and so passes over whatever follows one.
        if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
            throw FormatError("the text is not valid JSON {0}", PlaceOfByte(text, nul + 1));
        return root;
    } catch (const nlohmann::json::exception& error) {
        throw FormatError("the text is not valid JSON {0}", WhereParsingStopped(text, error));
    }
}

} // namespace

std::string Write(const Value& value) {
    std::vector<std::string> parts;
    switch (value.type().kind) {
    case TypeKind::Primitive:
        if (value.Is<bool>())
            return value.As<bool>() ? "true" : "false";
        VisitNumber(value, [&](auto number) { parts.push_back(NumberText(number)); });
        return parts.empty() ? "null" : parts.front();
    case TypeKind::Text:
        return Quoted(value.As<std::string>());
    case TypeKind::Enum:
        return std::to_string(value.enumNumber());
    case TypeKind::Record:
    case TypeKind::Class:
        for (const Member* field : value.type().fields()) {
            if (Serialized(*field))
                parts.push_back(Quoted(field->name) + ":" + Write(field->Get(value)));
        }
        return fmt::format("{{{0}}}", fmt::join(parts, ","));
    case TypeKind::List:
    case TypeKind::Array:
        for (std::size_t i = 0; i < value.size(); ++i)
            parts.push_back(Write(value.At(i)));
        return fmt::format("[{0}]", fmt::join(parts, ","));
    case TypeKind::Optional:
        return value.size() == 0 ? "null" : Write(value.At(0));
    case TypeKind::Reference:
        return Quoted(TemplateName(value));
    case TypeKind::Asset:
        return Quoted(value.type().operations.assetName(value.address()));
    default:
        return "null";
    }
}

void Overwrite(std::string_view text, const Value& target) {
    Reader().Read(Parse(text), target);
}

std::vector<std::string> OverwriteWhatFits(std::string_view text, const Value& target,
                                           std::string_view source) {
    Reader reader(source);
    reader.Read(Parse(text), target);
    reader.ReportTheRest();
    return reader.givenFields();
}

std::optional<std::map<std::string, std::string>> ReadFlatObject(std::string_view text) {
    const Node root = Node::parse(text, nullptr, false);
    if (!root.is_object())
        return std::nullopt;
    std::map<std::string, std::string> members;
    for (const auto& [key, node] : root.items()) {
        if (node.is_primitive() && !node.is_null())
            members[key] = node.is_string() ? node.get<std::string>() : node.dump();
    }
    return members;
}

std::map<std::string, std::string> ReadMembers(std::string_view text) {
    const Node root = Parse(text);
    if (!root.is_object())
        throw FormatError("the text should be an object");
    std::map<std::string, std::string> members;
    for (const auto& [key, node] : root.items())
        members[key] = node.dump();
    return members;
}

} // namespace Engine::Json
