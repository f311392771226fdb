/*
 * Expands a document with constants, templates, repeats and conditions into plain values. Expander
 * first takes the definitions out of the root map, imported ones included, and then walks what
 * remains: Expand deals with a value by its kind, AppendItem lets one list item become none or
 * many, and Apply puts a template's body in place of a map with `use`. Names are resolved by
 * ExpandText and Formula through a chain of Scopes, from the innermost outwards. Failures are
 * blamed on the Value that was being expanded.
 */
#include "pack/text/templates.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <map>
#include <set>

#include "engine/base/strings.h"
#include "pack/text/yaml.h"

namespace pack {

using engine::Value;

namespace {

// Without a limit, templates that use each other would recurse until the stack ran out.
constexpr int MAX_TEMPLATE_DEPTH = 32;

using Variables = std::map<std::string, Value, std::less<>>;

bool IsNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for a negative char, which a byte of a
    // non-ASCII letter can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

size_t NameLength(std::string_view text) {
    size_t length = 0;
    while (length < text.size() && IsNameCharacter(text[length])) ++length;
    return length;
}

// The variables in force at one place: those of a template or a repeat, over those around it.
struct Scope {
    // Borrowed, so the outer scope must outlive this one. Null ends the chain.
    const Scope* outer = nullptr;
    Variables variables;

    const Value& Lookup(std::string_view name, const Value& place) const {
        if (const auto found = variables.find(name); found != variables.end()) return found->second;
        if (!outer) place.Fail(fmt::format("'${}' is not defined", name));
        return outer->Lookup(name, place);
    }
};

// Works out + - * / and brackets over numbers and variable names.
class Formula {
public:
    Formula(std::string_view text, const Scope& scope, const Value& place)
        : _rest(text), _scope(scope), _place(place) {}

    double Evaluate() {
        const double result = Sum();
        // Sum stops at the first thing it cannot use, so "2 3" gives 2 and leaves "3", which is an
        // error.
        if (!engine::Trim(_rest).empty()) Fail();
        return result;
    }

private:
    bool Skip(char symbol) {
        // The blanks go even if the symbol does not follow. Factor relies on this when it looks at
        // the first character after its own Skip calls.
        _rest = engine::Trim(_rest);
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        // Products are worked out before they are added, so "2+3*4" is 14, and the loop goes from
        // left to right, so "10-4-3" is 3.
        for (double sum = Product();;) {
            if (Skip('+')) {
                sum += Product();
            } else if (Skip('-')) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    double Product() {
        for (double product = Factor();;) {
            if (Skip('*')) {
                product *= Factor();
            } else if (Skip('/')) {
                product /= Factor();
            } else {
                return product;
            }
        }
    }

    double Factor() {
        // The minus belongs to a single factor, so "2*-3" works.
        if (Skip('-')) return -Factor();
        if (Skip('(')) {
            const double inner = Sum();
            if (!Skip(')')) Fail();
            return inner;
        }
        if (_rest.empty()) Fail();
        if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
            const std::string_view name = _rest.substr(0, NameLength(_rest));
            _rest.remove_prefix(name.size());
            return _scope.Lookup(name, _place).AsDouble();
        }
        double number = 0;
        // Reads as far as the number goes and leaves the rest, such as the "*2" of "1.5*2", to the
        // callers.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Fail();
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return number;
    }

    [[noreturn]] void Fail() const { _place.Fail(fmt::format("cannot work out '{}'", _place.AsText())); }

    std::string_view _rest;
    const Scope& _scope;
    const Value& _place;
};

Value ExpandText(const Value& value, const Scope& scope) {
    std::string_view text = value.AsText();
    // A text that is nothing but `$name` becomes the variable's value itself, which may be a map
    // or a list. Within a longer text `$name` stays as it is, and `${name}` is needed.
    if (text.size() > 1 && text.front() == '$' && NameLength(text.substr(1)) == text.size() - 1) {
        return scope.Lookup(text.substr(1), value);
    }
    std::string result;
    // What is put in is not searched again, as `text` moves on past the closing brace. With n = 5,
    // "a${n/2}b" gives "a2.5b".
    for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) value.Fail("'${' is never closed");
        const std::string_view inner = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        // A bare name is put in as its own text, so 1.50 stays 1.50 instead of going through a
        // number.
        result += NameLength(inner) == inner.size() ? scope.Lookup(inner, value).AsText()
                                                    : fmt::format("{}", Formula(inner, scope, value).Evaluate());
        text.remove_prefix(close + 1);
    }
    return At(value, result.append(text));
}

// Maps merge key by key and lists of children join. Anything else is replaced.
void Merge(Value& base, const Value& changes) {
    for (const auto& [key, change] : changes.AsMap()) {
        const Value* old = base.Find(key);
        Value merged = change;
        if (old && old->IsMap() && change.IsMap()) {
            merged = *old;
            Merge(merged, change);
        } else if (old && key == "children") {
            Value::List& children = merged.EditList();
            // The base's children come first: a and b in the template and c in the call give a, b,
            // c.
            children.insert(children.begin(), old->AsList().begin(), old->AsList().end());
        }
        // This must come last, since `old` points into `base`.
        base.Set(key, std::move(merged));
    }
}

bool IsSet(const Value& value) {
    // Null, an empty text and "false" count as off. Anything else is on, "0" included.
    return !value.IsNull() && !(value.IsText() && (value.AsText().empty() || value.AsText() == "false"));
}

class Expander {
public:
    // The function is kept by reference, so it must outlive the Expander.
    explicit Expander(const std::function<Value(const Value&)>& read) : _read(read) {}

    Value ExpandDocument(Value document) {
        if (document.IsMap()) TakeDefinitions(document);
        return Expand(document, _constants);
    }

private:
    void TakeDefinitions(Value& document) {
        // Imports go first, so that this document's constants can use the imported ones and
        // replace them. Of an imported file, just the definitions are kept.
        for (const Value imports = document.Take("import"); const Value& file : imports.AsList()) {
            // The name is noted before the file is read, so files that import each other do not
            // loop.
            if (!_imported.insert(file.AsText()).second) continue;
            Value imported = _read(file);
            TakeDefinitions(imported);
        }
        for (const Value constants = document.Take("constants"); const auto& [name, value] : constants.AsMap()) {
            // Expanded at once, so a constant can refer to those defined before it but not to
            // later ones.
            _constants.variables[name] = Expand(value, _constants);
        }
        for (const Value templates = document.Take("templates"); const auto& [name, value] : templates.AsMap()) {
            value.AllowOnly({"params", "body"});
            // Stored unexpanded, because the body needs the parameters of each use.
            if (!_templates.emplace(name, value).second) value.Fail(fmt::format("'{}' is defined twice", name));
        }
    }

    Value Expand(const Value& value, const Scope& scope) {
        if (value.IsText()) return ExpandText(value, scope);
        if (value.IsMap()) return ExpandMap(value, scope);
        if (!value.IsList()) return value;
        Value::List items;
        for (const Value& item : value.AsList()) AppendItem(item, scope, items);
        return At(value, std::move(items));
    }

    Value ExpandMap(const Value& map, const Scope& scope) {
        Value expanded = At(map, Value::Map());
        // Values are expanded before Apply sees the map, so a template's arguments are worked out
        // in the scope of the caller.
        for (const auto& [key, value] : map.AsMap()) expanded.EditMap().emplace_back(key, Expand(value, scope));
        return expanded.Has("use") ? Apply(std::move(expanded)) : expanded;
    }

    void AppendItem(const Value& written, const Scope& scope, Value::List& items) {
        if (!written.IsMap() || !(written.Has("repeat") || written.Has("if") || written.Has("splice"))) {
            return items.push_back(Expand(written, scope));
        }
        Value item = written;
        // Goes before "if", so that the condition is tested in each round and can use `i` and
        // `item`.
        if (item.Has("repeat")) return Repeat(Expand(item.Take("repeat"), scope), item, scope, items);
        if (item.Has("if")) {
            // The item goes round again without its "if", so a "splice" beside it still works.
            if (IsSet(Expand(item.Take("if"), scope))) AppendItem(item, scope, items);
            return;
        }
        item.AllowOnly({"splice"});
        const Value spliced = Expand(item["splice"], scope);
        // The elements join the surrounding list one by one, where a plain item would add a nested
        // list.
        items.insert(items.end(), spliced.AsList().begin(), spliced.AsList().end());
    }

    void Repeat(const Value& over, const Value& item, const Scope& scope, Value::List& items) {
        const int count = over.IsList() ? static_cast<int>(over.AsList().size()) : over.AsInt();
        for (int i = 0; i < count; ++i) {
            Scope inner{&scope, {{"i", At(over, std::to_string(i))}}};
            if (over.IsList()) {
                const Value& each = over.AsList()[i];
                inner.variables["item"] = each;
                // The fields of a map can be used by name. insert keeps what is there, so a field
                // called `i` or `item` does not hide the loop's own.
                if (each.IsMap()) inner.variables.insert(each.AsMap().begin(), each.AsMap().end());
            }
            AppendItem(item, inner, items);
        }
    }

    Value Apply(Value call) {
        const Value name = call.Take("use");
        const auto found = _templates.find(name.AsText());
        if (found == _templates.end()) name.Fail(fmt::format("there is no template '{}'", name.AsText()));
        if (++_depth > MAX_TEMPLATE_DEPTH) name.Fail("templates use each other in a circle");

        // The body sees its parameters and the constants but not the caller's variables, which
        // have to be passed in.
        Scope scope{&_constants};
        for (const Value params = found->second.Get("params", {}); const auto& [param, fallback] : params.AsMap()) {
            // A fallback can use the parameters before it. Take removes an argument from the call,
            // so that just the keys that are no parameters are left for Merge.
            scope.variables[param] = call.Has(param) ? call.Take(param) : Expand(fallback, scope);
        }
        Value result = Expand(found->second["body"], scope);
        // The keys left in the call are laid over the body, so a use can change or add to what the
        // template gives.
        Merge(result, call);
        // Counts how deep uses are nested, not how many there are, so a long list of uses is fine.
        --_depth;
        return At(call, std::move(result));
    }

    const std::function<Value(const Value&)>& _read;
    std::set<std::string> _imported;
    Scope _constants;
    Variables _templates;
    int _depth = 0;
};

}  // namespace

Value ExpandTemplates(Value document, const std::function<Value(const Value& fileName)>& read) {
    return Expander(read).ExpandDocument(std::move(document));
}

}  // namespace pack
